#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/MessagePubSub/ISub.h"
#include "Scripts/MessagePubSub/Message.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace MessagePubSub {

using Handler = std::function<void(const Message&)>;

/// One handler of one key. It is in force while its owner lives; disposing it forgets the owner.
struct Subscription {
    Engine::Lifeline Owner;
    Handler Call;
};

/// The handlers of one key, by ascending priority and then in the order of subscription. Handlers may subscribe,
/// dispose and publish while they run: ended subscriptions are only removed between deliveries, so nothing is copied.
class MessageHandler {
public:
    /// A handler that is added meanwhile runs in this delivery only if its priority has not been reached yet. An
    /// exception of a handler ends the delivery and reaches the caller.
    void Publish(const Message& message);
    ISub Subscribe(Engine::Lifeline owner, Handler handler, int order);
    /// Ends every subscription.
    void Dispose();

private:
    void RemoveEnded();

    std::map<int, std::vector<std::shared_ptr<Subscription>>> _handlerMapWithOrder;
    int _deliveries = 0;
};

}  // namespace MessagePubSub
