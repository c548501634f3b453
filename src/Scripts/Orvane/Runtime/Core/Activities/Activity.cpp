/*
 * Carries out the steps of an activity's transitions, which its container calls in order. A show
 * runs AfterLoadAsync, BeforeEnterAsync, EnterAsync and AfterEnter; a hide repeats the last three
 * with show set to false. The flag picks the animation type, the lifecycle hooks and the
 * animation.
 */
#include "Scripts/Orvane/Runtime/Core/Activities/Activity.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"
#include "Scripts/Orvane/Runtime/Foundation/SceneObjectExtensions.h"

namespace Orvane {
namespace {
using Hooks = IActivityLifecycleEvent;
}

void Activity::Bind(Engine::Fields& fields) {
    Window::Bind(fields);
    fields.Add("animationContainer", _animationContainer);
}

void Activity::SetSortingLayer(std::optional<SortingLayerId> layer, std::optional<int> order) {
    if (layer && order) {
        auto& canvas = SceneObjectExtensions::GetOrAddComponent<Engine::Canvas>(Node());
        canvas.OverrideSorting = true;
        canvas.Layer = layer->layer();
        canvas.Order = *order;
    }
}

// Settings must be assigned before this runs, since an activity without its own animation for the
// direction reads the default from them.
Link<ITransitionAnimation> Activity::GetAnimation(bool enter) const {
    const auto own = _animationContainer.GetAnimation(enter);
    return own ? own : Settings->GetDefaultActivityTransitionAnimation(enter);
}

Engine::Task<> Activity::AfterLoadAsync(Engine::SceneObject& parentTransform, const Args& args) {
    AttachTo(parentTransform);
    // Made transparent before Initialize is awaited, so that the activity isn't seen while it is
    // being set up.
    SetAlpha(0);
    return DispatchAsync(&Hooks::Initialize, args);
}

Engine::Task<> Activity::BeforeEnterAsync(bool show, const Args& args) {
    // Hiding counts as an enter as well: show set to false gives HideEnter, never HideExit.
    BeginTransition(show ? ActivityTransitionAnimationType::ShowEnter : ActivityTransitionAnimationType::HideEnter, 0);
    return DispatchAsync(show ? &Hooks::WillShow : &Hooks::WillHide, args);
}

Engine::Task<> Activity::EnterAsync(bool show, bool playAnimation) {
    return MoveIn(playAnimation ? GetAnimation(show) : nullptr, nullptr);
}

void Activity::AfterEnter(bool show, const Args& args) {
    FinishTransition(show ? &Hooks::DidShow : &Hooks::DidHide, args);
}

}  // namespace Orvane
