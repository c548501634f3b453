#pragma once

#include "Engine/Core/Names.h"

#include <string_view>
#include <typeinfo>

namespace MessagePubSub {

/// The payload of a key that is published without one.
struct EmptyMessage {};

/// A payload of any type on its way to the handlers. It only points at the publisher's value, so it must not be kept.
class Message {
public:
    template <class T>
    explicit Message(const T& payload) : _payload(&payload), _type(&typeid(T)), _typeName(NAME<T>) {}

    template <class T>
    bool Is() const {
        return *_type == typeid(T);
    }

    /// Throws std::logic_error when the payload is of another type.
    template <class T>
    const T& As() const {
        if (!Is<T>()) {
            ThrowMismatch(NAME<T>);
        }
        return *static_cast<const T*>(_payload);
    }

private:
    template <class T>
    static constexpr std::string_view NAME = Engine::TypeName<T>();

    [[noreturn]] void ThrowMismatch(std::string_view wanted) const;

    const void* _payload;
    const std::type_info* _type;
    std::string_view _typeName;
};

}  // namespace MessagePubSub
