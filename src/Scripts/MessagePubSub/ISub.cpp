/*
 * Ends a subscription by clearing its owner; an expired handle is passed over.
 */
#include "Scripts/MessagePubSub/ISub.h"

#include "Scripts/MessagePubSub/MessageHandler.h"

namespace MessagePubSub {

void ISub::Dispose() const {
    if (const auto subscription = _subscription.lock()) {
        subscription->Owner = {};
    }
}

}  // namespace MessagePubSub
