/*
 * Reports a payload read as the wrong type, naming both types in the error.
 */
#include "Scripts/MessagePubSub/Message.h"

#include <fmt/format.h>

#include <stdexcept>

namespace MessagePubSub {

void Message::ThrowMismatch(std::string_view wanted) const {
    throw std::logic_error(fmt::format("A handler takes {}, but the message carries {}.", wanted, _typeName));
}

}  // namespace MessagePubSub
