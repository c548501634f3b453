#pragma once

#include "Scripts/MessagePubSub/MessageExtension.h"

#include <memory>
#include <vector>

namespace Tutorial {

/// What unlock conditions and sub-steps share: they listen to the bus until they are disposed. That often happens from
/// inside their own handler, so they are shared-owned and each call holds its listener.
class TutorialListener : public Engine::Object, public std::enable_shared_from_this<TutorialListener> {
public:
    virtual void Dispose();

protected:
    /// `handler` takes a Payload, or nothing when none is named.
    template <class... Payload, class Key, class Handler>
    void Listen(Key key, Handler handler) {
        subscriptions.push_back(
            MessageExtension::Sub(this, key, [this, handler](const MessagePubSub::Message& message) {
                const auto held = shared_from_this();
                handler(message.As<Payload>()...);
            }));
    }

    virtual void RegisterEvents() = 0;
    /// Looks at the player's state as it is now.
    virtual void TriggerAfterInitData() = 0;

private:
    std::vector<MessagePubSub::ISub> subscriptions;
};

}  // namespace Tutorial
