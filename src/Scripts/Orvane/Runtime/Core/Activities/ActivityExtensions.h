#pragma once

#include "Scripts/Orvane/Runtime/Core/Activities/ActivityContainer.h"
#include "Scripts/Orvane/Runtime/Core/Views/AnonymousStackHooks.h"

namespace Orvane {

/// The hooks of an activity; any may be left out.
struct ActivityLifecycleCallbacks {
    AsyncHandler initialize;
    AsyncHandler onWillShow;
    Handler onDidShow;
    AsyncHandler onWillHide;
    Handler onDidHide;
    CleanupHandler onCleanup;
};

/// A listener to an activity, built from callbacks. The handlers of a list are awaited one after the other.
class AnonymousActivityWindowLifecycleEvent final : public AnonymousLifecycleEvent<IActivityLifecycleEvent> {
public:
    explicit AnonymousActivityWindowLifecycleEvent(const ActivityLifecycleCallbacks& callbacks = {});

    Engine::Task<> WillShow(Args args) override { return RunInTurn(OnWillShow, args); }
    void DidShow(Args args) override { OnDidShow.Invoke(args); }
    Engine::Task<> WillHide(Args args) override { return RunInTurn(OnWillHide, args); }
    void DidHide(Args args) override { OnDidHide.Invoke(args); }

    std::vector<AsyncHandler> OnWillShow;
    std::vector<AsyncHandler> OnWillHide;
    Engine::Event<Args> OnDidShow;
    Engine::Event<Args> OnDidHide;
};

using ActivityCallback = std::function<void(Engine::Ref<Activity>, Args)>;

/// Callbacks for the shows and hides of a container; any may be left out.
struct ActivityContainerCallbacks {
    ActivityCallback onBeforeShow;
    ActivityCallback onAfterShow;
    ActivityCallback onBeforeHide;
    ActivityCallback onAfterHide;
};

/// A receiver for an activity container, built from callbacks.
class AnonymousActivityContainerCallbackReceiver final : public AnonymousHooks,
                                                         public IActivityContainerCallbackReceiver {
public:
    explicit AnonymousActivityContainerCallbackReceiver(const ActivityContainerCallbacks& callbacks = {});

    void BeforeShow(Engine::Ref<Activity> activity, Args args) override { OnBeforeShow.Invoke(activity, args); }
    void AfterShow(Engine::Ref<Activity> activity, Args args) override { OnAfterShow.Invoke(activity, args); }
    void BeforeHide(Engine::Ref<Activity> activity, Args args) override { OnBeforeHide.Invoke(activity, args); }
    void AfterHide(Engine::Ref<Activity> activity, Args args) override { OnAfterHide.Invoke(activity, args); }

    Engine::Event<Engine::Ref<Activity>, Args> OnBeforeShow;
    Engine::Event<Engine::Ref<Activity>, Args> OnAfterShow;
    Engine::Event<Engine::Ref<Activity>, Args> OnBeforeHide;
    Engine::Event<Engine::Ref<Activity>, Args> OnAfterHide;
};

/// Listening to an activity with callbacks instead of a class.
namespace ActivityExtensions {

inline auto AddLifecycleEvent(Activity& self, ActivityLifecycleCallbacks callbacks, int priority = 0) {
    return AddAnonymousLifecycleEvent<AnonymousActivityWindowLifecycleEvent>(self, std::move(callbacks), priority);
}

}  // namespace ActivityExtensions

/// Watching an activity container with callbacks instead of a class.
namespace ActivityContainerExtensions {

void AddCallbackReceiver(ActivityContainer& self, const ActivityContainerCallbacks& callbacks);
/// Watches one activity until it is destroyed. Its show counts as a push, and its hide as a pop.
void AddCallbackReceiver(ActivityContainer& self, Activity& activity,
                         const PushPopCallbacks<Engine::Ref<Activity>, Args>& callbacks);

}  // namespace ActivityContainerExtensions
}  // namespace Orvane
