/*
 * Starts a listener, holding it alive meanwhile, and ends its subscriptions on disposal.
 */
#include "Scripts/MessagePubSub/Listener.h"

#include <utility>

namespace MessagePubSub {

void Listener::OnStart() {
    const auto held = shared_from_this();
    RegisterEvents();
    TriggerAfterInitData();
}

void Listener::Dispose() {
    // The list is emptied first, so a repeated Dispose finds nothing.
    for (const ISub& subscription : std::exchange(subscriptions, {})) {
        subscription.Dispose();
    }
}

}  // namespace MessagePubSub
