#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/AnimationRule.h"
#include "Scripts/Orvane/Runtime/Core/Views/LifecycleView.h"
#include "Scripts/Orvane/Runtime/Core/Views/Window.h"
#include "Scripts/Orvane/Runtime/Foundation/SortingLayerId.h"

#include <optional>

namespace Orvane {

/// The moments in the life of an activity. The transition waits for each task.
class IActivityLifecycleEvent {
public:
    virtual ~IActivityLifecycleEvent() = default;

    /// After every load, also from the pool.
    virtual Engine::Task<> Initialize(Args) { return {}; }
    virtual Engine::Task<> WillShow(Args) { return {}; }
    virtual void DidShow(Args) {}
    virtual Engine::Task<> WillHide(Args) { return {}; }
    virtual void DidHide(Args) {}
    /// Before the container releases the activity.
    virtual Engine::Task<> Cleanup() { return {}; }
};

enum class ActivityTransitionAnimationType { ShowEnter, ShowExit, HideEnter, HideExit };

using ActivityTransitionAnimationContainer = EnterExitAnimations;

/// An overlay that is shown and hidden by itself, beside the screens and modals: the navigation bar or a toast.
class Activity : public LifecycleView<Window, IActivityLifecycleEvent, ActivityTransitionAnimationType> {
public:
    void Bind(Engine::Fields& fields) override;

    /// Lifts the activity out of its layer's sorting. Does nothing unless both values are given.
    void SetSortingLayer(std::optional<SortingLayerId> layer, std::optional<int> order);
    ActivityTransitionAnimationContainer& AnimationContainer() { return _animationContainer; }
    /// The activity's own animation, or else the settings' default.
    Link<ITransitionAnimation> GetAnimation(bool enter) const;

private:
    friend class ActivityContainer;

    // Hiding runs through the same steps as showing.
    Engine::Task<> AfterLoadAsync(Engine::SceneObject& parentTransform, const Args& args);
    Engine::Task<> BeforeEnterAsync(bool show, const Args& args);
    Engine::Task<> EnterAsync(bool show, bool playAnimation);
    void AfterEnter(bool show, const Args& args);

    ActivityTransitionAnimationContainer _animationContainer;
};

}  // namespace Orvane
