/*
 * Turns plain callbacks into listener objects, so that an activity or its container can be
 * followed without a class of one's own. The constructors file each callback under the event or
 * list that the matching override later runs. The two container overloads build such a receiver
 * and register it, the second after wrapping its callbacks so that they react to one activity
 * alone.
 */
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityExtensions.h"

namespace Orvane {

AnonymousActivityWindowLifecycleEvent::AnonymousActivityWindowLifecycleEvent(
    const ActivityLifecycleCallbacks& callbacks)
    : AnonymousLifecycleEvent(callbacks.initialize, callbacks.onCleanup) {
    Adopt(OnWillShow, callbacks.onWillShow);
    Adopt(OnDidShow, callbacks.onDidShow);
    Adopt(OnWillHide, callbacks.onWillHide);
    Adopt(OnDidHide, callbacks.onDidHide);
}

AnonymousActivityContainerCallbackReceiver::AnonymousActivityContainerCallbackReceiver(
    const ActivityContainerCallbacks& callbacks) {
    Adopt(OnBeforeShow, callbacks.onBeforeShow);
    Adopt(OnAfterShow, callbacks.onAfterShow);
    Adopt(OnBeforeHide, callbacks.onBeforeHide);
    Adopt(OnAfterHide, callbacks.onAfterHide);
}

void ActivityContainerExtensions::AddCallbackReceiver(ActivityContainer& self,
                                                      const ActivityContainerCallbacks& callbacks) {
    self.AddCallbackReceiver(std::make_shared<AnonymousActivityContainerCallbackReceiver>(callbacks));
}

void ActivityContainerExtensions::AddCallbackReceiver(ActivityContainer& self, Activity& activity,
                                                      const PushPopCallbacks<Engine::Ref<Activity>, Args>& callbacks) {
    const auto filter = [watched = Engine::Ref<Activity>{activity}](ActivityCallback callback) {
        return [watched, callback](Engine::Ref<Activity> subject, Args args) {
            // The wrapper is a filled function even when the callback is empty, so the test has to
            // happen here: calling an empty std::function throws.
            if (callback && subject == watched) {
                callback(subject, args);
            }
        };
    };
    // Filled by position: push callbacks land in the show fields and pop callbacks in the hide
    // fields. All four share one type, so a swapped order would still compile.
    const ActivityContainerCallbacks filtered{filter(callbacks.onBeforePush), filter(callbacks.onAfterPush),
                                              filter(callbacks.onBeforePop), filter(callbacks.onAfterPop)};
    AddReceiverUntilDestroyed(self, std::make_shared<AnonymousActivityContainerCallbackReceiver>(filtered),
                              activity.Node());
}

}  // namespace Orvane
