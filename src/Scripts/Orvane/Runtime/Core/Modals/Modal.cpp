/*
 * Carries a modal through its transitions in three phases: a Before step that begins the
 * transition and awaits the will-hooks, a middle step that moves it or jumps to the end, and an
 * After step that finishes with the did-hooks. The same methods serve both directions, and the
 * push flag picks the hooks and decides whether this modal is the one that moves.
 */
#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"

namespace Orvane {
namespace {
using Hooks = IModalLifecycleEvent;
}

void Modal::Bind(Engine::Fields& fields) {
    Window::Bind(fields);
    fields.Add("animationContainer", _animationContainer);
}

Link<ITransitionAnimation> Modal::GetAnimation(bool enter, const Modal* partner) const {
    const auto own = _animationContainer.GetAnimation(enter, partner ? partner->Identifier : "");
    // Settings is needed as soon as the modal's own rules give nothing, so it must be set before
    // an animated transition.
    return own ? own : Settings->GetDefaultModalTransitionAnimation(enter);
}

Engine::Task<> Modal::AfterLoadAsync(Engine::SceneObject& parentTransform, const Args& args) {
    AttachTo(parentTransform);
    // Keeps the modal invisible while its Initialize handlers are awaited, which may take a while.
    SetAlpha(0);
    return DispatchAsync(&Hooks::Initialize, args);
}

Engine::Task<> Modal::BeforeEnterAsync(bool push, const Args& args) {
    if (push) {
        BeginTransition(ModalTransitionAnimationType::Enter, 0);
    } else {
        BeginTransition();
    }
    return DispatchAsync(push ? &Hooks::WillPushEnter : &Hooks::WillPopEnter, args);
}

Engine::Task<> Modal::EnterAsync(bool push, bool playAnimation, const Modal* partnerModal) {
    if (push) {
        return MoveIn(playAnimation ? GetAnimation(true, partnerModal) : nullptr, partnerModal);
    }
    // Uncovered by a pop, the modal was visible all along, so playAnimation plays no part and the
    // progress goes straight to its end.
    SetTransitionProgress(1);
    return {};
}

void Modal::AfterEnter(bool push, const Args& args) {
    FinishTransition(push ? &Hooks::DidPushEnter : &Hooks::DidPopEnter, args);
}

Engine::Task<> Modal::BeforeExitAsync(bool push, const Args& args) {
    if (push) {
        BeginTransition();
    } else {
        BeginTransition(ModalTransitionAnimationType::Exit, 1);
    }
    return DispatchAsync(push ? &Hooks::WillPushExit : &Hooks::WillPopExit, args);
}

Engine::Task<> Modal::ExitAsync(bool push, bool playAnimation, const Modal* partnerModal) {
    // The mirror of EnterAsync: here a pop moves the modal, and a push merely covers it.
    if (!push) {
        return MoveOut(playAnimation ? GetAnimation(false, partnerModal) : nullptr, partnerModal);
    }
    SetTransitionProgress(1);
    return {};
}

void Modal::AfterExit(bool push, const Args& args) {
    FinishTransition(push ? &Hooks::DidPushExit : &Hooks::DidPopExit, args);
}

}  // namespace Orvane
