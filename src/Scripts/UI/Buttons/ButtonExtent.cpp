/*
 * Animates a button's scale, plays its click sound and repeats the click while it is held. Pointer
 * events go to the base button first, and the pressed state that it leaves decides whether to
 * shrink and whether the hold routine runs. One tween handle drives the scale, so each animation
 * kills the one before it.
 */
#include "Scripts/UI/Buttons/ButtonExtent.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Sound/SoundService.h"
#include "common/SingleBehaviour.h"

namespace UI {

using Engine::PointerEvent;
namespace Tweens = Engine::Tweens;

namespace {

constexpr float SCALE_DURATION = 0.15f;
// The pulse takes this long down and again back, 0.1 seconds in all. That equals REPEAT_INTERVAL,
// so a pulse has time to finish before the next repeat.
constexpr float PULSE_DURATION = 0.05f;
// Holding for 0.75 seconds presses at about 0.5, 0.6 and 0.7 seconds.
constexpr float HOLD_DELAY = 0.5f;
constexpr float REPEAT_INTERVAL = 0.1f;

void PlayClick() {
    SingleBehaviour::Of<Sound::SoundService>().PlaySound(Sound::SoundType::sound_click);
}

}  // namespace

void ButtonExtent::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (IsPressed()) {
        PlayPressDown();
    }
    CheckHolding();
}

void ButtonExtent::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (IsActiveAndEnabled() && IsInteractable()) {
        PlayReleasePress();
    } else {
        // It may have been locked under the finger, and would stay shrunk.
        ResetScale();
    }
    CheckHolding();
}

void ButtonExtent::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    StopHolding();
}

void ButtonExtent::OnDisable() {
    Button::OnDisable();
    StopHolding();
    ResetScale();
}

void ButtonExtent::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    PlayPressDownAndRelease();
    OnClick.Invoke();
    PlayClick();
}

void ButtonExtent::PlayPressDown() {
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(Node(), _minScale, SCALE_DURATION);
}

void ButtonExtent::PlayReleasePress() {
    PlayClick();
    _scaleTween.Kill();
    // Overshoots to 1.1, then ResetScale snaps it back to 1.
    _scaleTween = Tweens::Scale(Node(), _maxScale, SCALE_DURATION).OnComplete(this, &ButtonExtent::ResetScale);
}

void ButtonExtent::PlayPressDownAndRelease() {
    _scaleTween.Kill();
    _scaleTween = Engine::Tween::Sequence(
        Node(), {Tweens::Scale(Node(), _minScale, PULSE_DURATION), Tweens::Scale(Node(), 1.0f, PULSE_DURATION)});
}

void ButtonExtent::ResetScale() {
    _scaleTween.Kill();
    Node().Scale = Engine::Vec2{1};
}

void ButtonExtent::CheckHolding() {
    if (CanHold && IsPressed()) {
        StartHolding();
    } else {
        StopHolding();
    }
}

void ButtonExtent::StartHolding() {
    // A routine that is still running is kept, so two never repeat the click side by side.
    if (_holdingC.IsDone()) {
        _holdingC = StartRoutine(Holding());
    }
}

void ButtonExtent::StopHolding() {
    // The handle is emptied before the old routine is stopped, so StopHolding leaves nothing
    // behind for StartHolding to mistake for a live one.
    std::exchange(_holdingC, {}).Stop();
}

Engine::Task<> ButtonExtent::Holding() {
    co_await Engine::Delay(HOLD_DELAY);
    while (IsPressed()) {
        // The click may disable this very button, and OnDisable then stops this routine from
        // inside its own call.
        Press();
        co_await Engine::Delay(REPEAT_INTERVAL);
    }
}

}  // namespace UI
