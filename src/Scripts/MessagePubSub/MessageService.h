/*
 * Routes messages by key type first and key value second: the type picks a holder from a tuple at
 * compile time, and the holder looks up the handlers in its map. Only subscribing creates a map
 * entry, and disposing empties an entry without erasing it, so a delivery in progress keeps a
 * valid MessageHandler.
 */
#pragma once

#include "Scripts/MessagePubSub/MessageHandler.h"
#include "Scripts/MessagePubSub/MessageId.h"

#include <map>
#include <tuple>
#include <utility>

namespace MessagePubSub {

/// The handlers of all keys of one enumeration.
template <class TKey>
class MessageHolder {
public:
    void Publish(TKey key, const Message& message) {
        // A lookup instead of operator[], so that publishing a key nobody subscribed to adds no
        // entry.
        if (const auto found = _scopedHandlers.find(key); found != _scopedHandlers.end()) {
            found->second.Publish(message);
        }
    }

    ISub Subscribe(Engine::Lifeline owner, TKey key, Handler handler, int order) {
        return _scopedHandlers[key].Subscribe(std::move(owner), std::move(handler), order);
    }

    void Dispose() {
        for (auto& [key, handlers] : _scopedHandlers) {
            handlers.Dispose();
        }
    }

private:
    std::map<TKey, MessageHandler> _scopedHandlers;
};

/// The bus over which features that do not call each other talk. The game reaches it through MessageExtension.
class MessageService final : public Engine::Object {
public:
    template <class TKey>
    void Publish(TKey key, const Message& message) {
        // Picking by type compiles only if the enumeration has a holder in the tuple, so a new
        // channel must be added there.
        std::get<MessageHolder<TKey>>(_messageHolders).Publish(key, message);
    }

    template <class TKey>
    ISub Subscribe(const Engine::Object& owner, TKey key, Handler handler, int order) {
        return std::get<MessageHolder<TKey>>(_messageHolders).Subscribe(owner.Life(), key, std::move(handler), order);
    }

    /// Ends every subscription.
    void Dispose() {
        std::apply([](auto&... holders) { (holders.Dispose(), ...); }, _messageHolders);
    }

private:
    std::tuple<MessageHolder<MessageId>, MessageHolder<TutorialMessageId>, MessageHolder<QuestMessageId>,
               MessageHolder<NotificationType>>
        _messageHolders;
};

}  // namespace MessagePubSub
