/*
 * Provides the steps of a sheet's life, which SheetContainer calls in order: AfterLoadAsync once,
 * then a Before, a move and an After step for each entrance or exit. Settings must be assigned
 * before a move is animated, since GetAnimation may fall back on them.
 */
#include "Scripts/Orvane/Runtime/Core/Sheets/Sheet.h"

#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"

namespace Orvane {
namespace {
using Hooks = ISheetLifecycleEvent;
}

void Sheet::Bind(Engine::Fields& fields) {
    View::Bind(fields);
    fields.Add("renderingOrder", _renderingOrder);
    fields.Add("animationContainer", _animationContainer);
}

// Without a partner, the rules are asked with an empty identifier.
Link<ITransitionAnimation> Sheet::GetAnimation(bool enter, const Sheet* partner) const {
    const auto own = _animationContainer.GetAnimation(enter, partner ? partner->Identifier : "");
    return own ? own : Settings->GetDefaultSheetTransitionAnimation(enter);
}

// The sheet is attached, placed and hidden before Initialize is dispatched, so that hook starts on
// an inactive sheet.
Engine::Task<> Sheet::AfterLoadAsync(Engine::SceneObject& parentTransform, const Args& args) {
    AttachTo(parentTransform);
    PlaceByRenderingOrder<Sheet>(_renderingOrder);
    SetActiveSelf(false);
    return DispatchAsync(&Hooks::Initialize, args);
}

Engine::Task<> Sheet::BeforeEnterAsync(const Args& args) {
    BeginTransition(SheetTransitionAnimationType::Enter, 0);
    return DispatchAsync(&Hooks::WillEnter, args);
}

// Without animation MoveIn still runs, with a null animation.
Engine::Task<> Sheet::EnterAsync(bool playAnimation, const Sheet* partnerSheet) {
    return MoveIn(playAnimation ? GetAnimation(true, partnerSheet) : nullptr, partnerSheet);
}

void Sheet::AfterEnter(const Args& args) {
    FinishTransition(&Hooks::DidEnter, args);
}

Engine::Task<> Sheet::BeforeExitAsync(const Args& args) {
    BeginTransition(SheetTransitionAnimationType::Exit, 1);
    return DispatchAsync(&Hooks::WillExit, args);
}

Engine::Task<> Sheet::ExitAsync(bool playAnimation, const Sheet* partnerSheet) {
    return MoveOut(playAnimation ? GetAnimation(false, partnerSheet) : nullptr, partnerSheet);
}

void Sheet::AfterExit(const Args& args) {
    if (FinishTransition(&Hooks::DidExit, args)) {
        // Comes after the DidExit step, and only if FinishTransition returned true.
        SetActiveSelf(false);
    }
}

}  // namespace Orvane
