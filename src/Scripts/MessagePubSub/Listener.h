#pragma once

#include "Scripts/MessagePubSub/MessageExtension.h"

#include <memory>
#include <vector>

namespace MessagePubSub {

/// A plain object that follows the game on the bus until it is disposed: a quest's logic, a tutorial's condition or
/// sub-step, a sale's condition. Its owner often drops it from inside its own handler, so it must be shared-owned, and
/// each delivery holds it.
class Listener : public Engine::Object, public std::enable_shared_from_this<Listener> {
public:
    /// Starts listening, then looks at what the player has done already.
    void OnStart();
    /// Stops listening.
    virtual void Dispose();

protected:
    /// `handler` takes the key's Payload, or nothing when none is named.
    template <class... Payload, class Key, class Handler>
    void Listen(Key key, Handler handler) {
        subscriptions.push_back(MessageExtension::Sub(this, key, [this, handler](const Payload&... payload) {
            const auto held = shared_from_this();
            handler(payload...);
        }));
    }

    virtual void RegisterEvents() = 0;
    /// Looks at the player's state as it is now.
    virtual void TriggerAfterInitData() = 0;

private:
    std::vector<ISub> subscriptions;
};

}  // namespace MessagePubSub
