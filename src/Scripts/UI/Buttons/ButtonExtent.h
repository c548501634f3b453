#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"

namespace UI {

/// The game's button: it shrinks while it is pressed, springs back with a click, and can repeat while it is held. It
/// owns its object's scale, so scale or mirror a parent or a child instead.
class ButtonExtent final : public Engine::Button {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    /// One click without a finger; nothing when the button is inactive or not interactable.
    void Press();

    /// Whether holding the button clicks it again and again, in game time.
    bool CanHold = false;

private:
    static constexpr float _minScale = 0.9f;
    static constexpr float _maxScale = 1.1f;

    void OnDisable() override;

    void PlayPressDown();
    void PlayReleasePress();
    void PlayPressDownAndRelease();
    void ResetScale();

    void CheckHolding();
    void StartHolding();
    void StopHolding();
    Engine::Task<> Holding();

    Engine::Tween _scaleTween;
    Engine::Task<> _holdingC;
};

}  // namespace UI
