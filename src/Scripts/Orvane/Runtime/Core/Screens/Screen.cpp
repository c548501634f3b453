/*
 * Runs one screen's part in a transition as a row of small steps that the container calls in
 * order: load, before, move and after. Each step picks its hook, transition type or animation from
 * the push flag and from whether the screen enters or exits, and leaves the shared work to the
 * base classes. The steps that wait hand back the base's task, so the caller waits for hooks and
 * animation through them.
 */
#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"

namespace Orvane {
namespace {
using Hooks = IScreenLifecycleEvent;
using Type = ScreenTransitionAnimationType;
}  // namespace

void Screen::Bind(Engine::Fields& fields) {
    Window::Bind(fields);
    fields.Add("renderingOrder", _renderingOrder);
    fields.Add("animationContainer", _animationContainer);
}

// A missing partner counts as an empty identifier, which only rules with an empty pattern accept.
Link<ITransitionAnimation> Screen::GetAnimation(bool push, bool enter, const Screen* partner) const {
    const auto own = _animationContainer.GetAnimation(push, enter, partner ? partner->Identifier : "");
    return own ? own : Settings->GetDefaultScreenTransitionAnimation(push, enter);
}

Engine::Task<> Screen::AfterLoadAsync(Engine::SceneObject& parentTransform, const Args& args) {
    AttachTo(parentTransform);
    PlaceByRenderingOrder<Screen>(_renderingOrder);
    // Comes before the dispatch, so that the screen stays unseen while its Initialize hooks run.
    SetAlpha(0);
    return DispatchAsync(&Hooks::Initialize, args);
}

Engine::Task<> Screen::BeforeEnterAsync(bool push, const Args& args) {
    BeginTransition(push ? Type::PushEnter : Type::PopEnter, 0);
    return DispatchAsync(push ? &Hooks::WillPushEnter : &Hooks::WillPopEnter, args);
}

Engine::Task<> Screen::EnterAsync(bool push, bool playAnimation, const Screen* partnerScreen) {
    // With playAnimation false neither the rules nor the defaults are asked, and the move gets no
    // animation.
    return MoveIn(playAnimation ? GetAnimation(push, true, partnerScreen) : nullptr, partnerScreen);
}

void Screen::AfterEnter(bool push, const Args& args) {
    FinishTransition(push ? &Hooks::DidPushEnter : &Hooks::DidPopEnter, args);
}

Engine::Task<> Screen::BeforeExitAsync(bool push, const Args& args) {
    BeginTransition(push ? Type::PushExit : Type::PopExit, 1);
    return DispatchAsync(push ? &Hooks::WillPushExit : &Hooks::WillPopExit, args);
}

Engine::Task<> Screen::ExitAsync(bool push, bool playAnimation, const Screen* partnerScreen) {
    return MoveOut(playAnimation ? GetAnimation(push, false, partnerScreen) : nullptr, partnerScreen);
}

void Screen::AfterExit(bool push, const Args& args) {
    // The exit hooks go out first; the screen is switched off only if FinishTransition returns
    // true.
    if (FinishTransition(push ? &Hooks::DidPushExit : &Hooks::DidPopExit, args)) {
        SetActiveSelf(false);
        SetListensToItself(false);
    }
}

}  // namespace Orvane
