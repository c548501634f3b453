/*
 * Ends the listener's subscriptions; a second Dispose finds the list already empty.
 */
#include "Scripts/Tutorial/TutorialListener.h"

namespace Tutorial {

void TutorialListener::Dispose() {
    for (const MessagePubSub::ISub& subscription : std::exchange(subscriptions, {})) {
        subscription.Dispose();
    }
}

}  // namespace Tutorial
