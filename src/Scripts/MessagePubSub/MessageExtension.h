#pragma once

#include "Scripts/MessagePubSub/MessageService.h"
#include "common/Singleton.h"

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

/// The priorities of subscriptions: a lower number runs first. Any other number will do as well.
namespace MessagePubSub::MessagePriority {

inline constexpr int HIGHEST = 1;
inline constexpr int HIGH = 10;
inline constexpr int NORMAL = 50;
inline constexpr int LOW = 80;
inline constexpr int LOWEST = 99;

}  // namespace MessagePubSub::MessagePriority

/// The two entry points of the message bus. Delivery is synchronous: every handler has run when Pub returns.
///
///     MessageExtension::Sub(this, MessageId::money_change, &MoneyOwnUI::OnMoneyChange);
///     MessageExtension::Pub(MessageId::money_change, MoneyType::gold);
namespace MessageExtension {

namespace Detail {

/// Declared only to name the parameter type of a member function or of a lambda's call operator.
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> PayloadOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> PayloadOf(Result (Class::*)(Parameter) const);
template <class Result, class Parameter>
std::remove_cvref_t<Parameter> PayloadOf(Result (*)(Parameter));
template <class Callable>
auto PayloadOf(Callable) -> decltype(PayloadOf(&Callable::operator()));

/// Calls `callback` with the `bound` arguments and, if it takes one more, the payload.
template <class Callback, class... Bound>
void Deliver(const MessagePubSub::Message& message, Callback& callback, Bound... bound) {
    if constexpr (std::invocable<Callback&, Bound...>) {
        std::invoke(callback, bound...);
    } else if constexpr (std::invocable<Callback&, Bound..., const MessagePubSub::Message&>) {
        std::invoke(callback, bound..., message);
    } else {
        std::invoke(callback, bound..., message.As<decltype(PayloadOf(callback))>());
    }
}

}  // namespace Detail

/// The payload's type must be exactly the one that the key's handlers take; any text travels as a std::string.
template <class Key, class Payload = MessagePubSub::EmptyMessage>
void Pub(Key key, const Payload& payload = {}) {
    if constexpr (std::convertible_to<Payload, std::string_view> && !std::same_as<Payload, std::string>) {
        Pub(key, std::string{payload});
    } else {
        Singleton::Of<MessagePubSub::MessageService>().Publish(key, MessagePubSub::Message{payload});
    }
}

/// Subscribes until `owner` is destroyed; a component that is merely inactive goes on receiving. `callback` is a member
/// function of `owner` or any callable, and takes nothing, the key's payload, or the Message whatever it carries.
template <std::derived_from<Engine::Object> Owner, class Key, class Callback>
MessagePubSub::ISub Sub(Owner* owner, Key key, Callback callback,
                        int priority = MessagePubSub::MessagePriority::NORMAL) {
    auto handler = [=, callback = std::move(callback)](const MessagePubSub::Message& message) mutable {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            Detail::Deliver(message, callback, owner);
        } else {
            Detail::Deliver(message, callback);
        }
    };
    return Singleton::Of<MessagePubSub::MessageService>().Subscribe(*owner, key, std::move(handler), priority);
}

/// Subscribes a callable for the rest of the run, or until the handle is disposed.
template <class Key, class Callback>
    requires std::is_enum_v<Key>
MessagePubSub::ISub Sub(Key key, Callback callback, int priority = MessagePubSub::MessagePriority::NORMAL) {
    return Sub(&Singleton::Of<MessagePubSub::MessageService>(), key, std::move(callback), priority);
}

}  // namespace MessageExtension
