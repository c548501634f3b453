/*
 * Delivers one message to the subscriptions of a key and clears away those whose owner has gone.
 * Lists are walked by ascending order number, and a counter of running deliveries holds back every
 * erasure until the outermost one ends.
 */
#include "Scripts/MessagePubSub/MessageHandler.h"

#include "Engine/Core/ScopeExit.h"

namespace MessagePubSub {

void MessageHandler::Publish(const Message& message) {
    bool metEnded = false;
    ++_deliveries;
    // Runs on a thrown exception too, so the counter cannot stick above zero and block later
    // clean-up. When a nested Publish ends, it falls from 2 to 1 and RemoveEnded leaves the lists
    // alone.
    const Engine::ScopeExit leave([&] {
        --_deliveries;
        if (metEnded) {
            RemoveEnded();
        }
    });
    for (const auto& [order, handlers] : _handlerMapWithOrder) {
        // By index, because a handler may append to the very list.
        for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
            if (const Subscription& subscription = *handlers[i]; subscription.Owner.IsAlive()) {
                subscription.Call(message);
            } else {
                metEnded = true;
            }
        }
    }
}

ISub MessageHandler::Subscribe(Engine::Lifeline owner, Handler handler, int order) {
    RemoveEnded();
    return ISub{_handlerMapWithOrder[order].emplace_back(
        std::make_shared<Subscription>(Subscription{std::move(owner), std::move(handler)}))};
}

void MessageHandler::Dispose() {
    for (const auto& [order, handlers] : _handlerMapWithOrder) {
        for (const auto& subscription : handlers) {
            // Only the owner is dropped, because a delivery may be walking this list; Publish then
            // skips the entry.
            subscription->Owner = {};
        }
    }
    RemoveEnded();
}

void MessageHandler::RemoveEnded() {
    if (_deliveries > 0) {
        return;
    }
    for (auto& [order, handlers] : _handlerMapWithOrder) {
        std::erase_if(handlers, [](const auto& subscription) { return !subscription->Owner.IsAlive(); });
    }
    std::erase_if(_handlerMapWithOrder, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace MessagePubSub
