#pragma once

#include "Scripts/Orvane/Runtime/Core/Activities/Activity.h"
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityOptions.h"
#include "Scripts/Orvane/Runtime/Core/Views/NamedLayer.h"

#include <tsl/ordered_map.h>

#include <set>

namespace Orvane {

/// Watches the activities of a container come and go.
class IActivityContainerCallbackReceiver {
public:
    virtual ~IActivityContainerCallbackReceiver() = default;
    virtual void BeforeShow(Engine::Ref<Activity> activity, Args args) = 0;
    virtual void AfterShow(Engine::Ref<Activity> activity, Args args) = 0;
    virtual void BeforeHide(Engine::Ref<Activity> activity, Args args) = 0;
    virtual void AfterHide(Engine::Ref<Activity> activity, Args args) = 0;
};

/// Holds any number of activities, one for each resource path, from the moment that each is loaded to the end of its
/// exit animation. Transitions may overlap. A show that fails releases its activity; a hide that fails keeps it.
class ActivityContainer final : public NamedLayer<ActivityContainer, IActivityContainerCallbackReceiver> {
public:
    /// By resource path, in the order in which they were shown.
    const tsl::ordered_map<std::string, ViewRef<Activity>>& Activities() const { return _activities; }
    bool TryGet(const std::string& resourcePath, ViewRef<Activity>& viewRef) const;
    /// Whether its hide waits for a new scene to show.
    bool IsLeaving(const std::string& resourcePath) const { return _leaving.contains(resourcePath); }
    /// False also when the held activity is no T.
    template <std::derived_from<Activity> T>
    bool TryGet(const std::string& resourcePath, Engine::Ref<T>& activity) const {
        ViewRef<Activity> held;
        activity = TryGet(resourcePath, held) ? held.View.As<T>() : nullptr;
        return static_cast<bool>(activity);
    }

    /// The template must carry a T. A path that is held already is refused with a warning.
    template <std::derived_from<Activity> T = Activity>
    Engine::Task<> ShowAsync(ActivityOptions options, Args args = {}) {
        return ShowAsyncInternal(ViewClass::Of<T>(), std::move(options), std::move(args));
    }
    template <std::derived_from<Activity> T = Activity>
    void Show(ActivityOptions options, Args args = {}) {
        ShowAsync<T>(std::move(options), std::move(args)).Forget();
    }

    /// While a scene that has just been loaded waits for its art, an activity that shows stays as it is and leaves when
    /// the scene shows; a show of it meanwhile keeps it.
    Engine::Task<> HideAsync(std::string resourcePath, bool playAnimation = true, Args args = {});
    void Hide(std::string resourcePath, bool playAnimation = true, Args args = {}) {
        HideAsync(std::move(resourcePath), playAnimation, std::move(args)).Forget();
    }
    /// Hides the activities that are held now, one after the other.
    Engine::Task<> HideAllAsync(bool playAnimation = true);
    void HideAll(bool playAnimation = true) { HideAllAsync(playAnimation).Forget(); }

    /// Holds an activity without any transition. A path that another one has is refused with a warning.
    void Add(const std::string& resourcePath, Activity& activity, PoolingPolicy poolingPolicy);
    /// Lets go of an activity without releasing it; it moves to the scene's root.
    bool Remove(const std::string& resourcePath);
    /// -1 for an object that is no direct child.
    int GetChildIndex(const Engine::SceneObject& child) const;

private:
    void OnDestroy() override;

    Engine::Task<> ShowAsyncInternal(ViewClass activityClass, ActivityOptions options, Args args);
    /// False once an overlapping hide has taken the activity away.
    bool Holds(const ViewRef<Activity>& viewRef) const;

    tsl::ordered_map<std::string, ViewRef<Activity>> _activities;
    /// The paths whose hide waits for a new scene to show.
    std::set<std::string> _leaving;
};

}  // namespace Orvane
