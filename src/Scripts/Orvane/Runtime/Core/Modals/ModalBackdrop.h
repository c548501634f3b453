#pragma once

#include "Scripts/Orvane/Runtime/Core/Shared/AnimationRule.h"
#include "Scripts/Orvane/Runtime/Core/Views/View.h"

#include <optional>

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Orvane {

using ModalBackdropTransitionAnimationContainer = EnterExitAnimations;

/// Lies directly behind a modal, dims and covers everything beneath, and can pop the modal when it is tapped.
class ModalBackdrop final : public View {
public:
    void Bind(Engine::Fields& fields) override;

    /// Makes the backdrop the last child of `parent`, hidden until it enters.
    void Setup(Engine::SceneObject& parent, std::optional<float> alpha, std::optional<bool> closeModalWhenClick);
    /// Sets how opaque the image is; none stands for the template's value.
    void SetImageAlpha(std::optional<float> value);
    /// None keeps the present setting.
    void SetCloseModalOnClick(std::optional<bool> value);
    /// Pops the container's top modal, unless a transition is running.
    void CloseModalOnClick();

    Engine::Task<> EnterAsync(bool playAnimation);
    Engine::Task<> ExitAsync(bool playAnimation);
    ModalBackdropTransitionAnimationContainer& AnimationContainer() { return _animationContainer; }
    Link<ITransitionAnimation> GetAnimation(bool enter) const;

private:
    void OnCreate() override;

    ModalBackdropTransitionAnimationContainer _animationContainer;
    bool _closeModalWhenClicked = false;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _image;
    float _originalAlpha = 1;
};

}  // namespace Orvane
