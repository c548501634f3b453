/*
 * Manages the image and the optional button behind a modal. OnCreate finds the components and
 * notes the image's alpha, Setup applies the choices for one use and leaves the object inactive,
 * and EnterAsync and ExitAsync then show and hide it. A click is passed to the container that
 * holds the node.
 */
#include "Scripts/Orvane/Runtime/Core/Modals/ModalBackdrop.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalContainer.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"

namespace Orvane {

void ModalBackdrop::Bind(Engine::Fields& fields) {
    View::Bind(fields);
    fields.Add("animationContainer", _animationContainer);
    fields.Add("closeModalWhenClicked", _closeModalWhenClicked);
}

void ModalBackdrop::OnCreate() {
    _button = Node().GetComponent<Engine::Button>();
    // Runs before the image is looked up, because it may add one. With closing on and no image on
    // the node, the lookup below finds the new transparent image and _originalAlpha becomes 0.
    SetCloseModalOnClick(_closeModalWhenClicked);
    _image = Node().GetComponent<Engine::Image>();
    _originalAlpha = _image ? _image->Color.A : 1;
}

void ModalBackdrop::Setup(Engine::SceneObject& parent, std::optional<float> alpha,
                          std::optional<bool> closeModalWhenClick) {
    SetImageAlpha(alpha);
    SetCloseModalOnClick(closeModalWhenClick);
    SetParent(&parent);
    Stretch();
    SetInteractable(_closeModalWhenClicked);
    SetActiveSelf(false);
}

void ModalBackdrop::SetImageAlpha(std::optional<float> value) {
    if (_image) {
        // Falls back on the alpha noted at creation, not on the last one set: with 0.6 noted, a
        // use with 0.3 followed by one with none ends at 0.6.
        _image->Color.A = value.value_or(_originalAlpha);
    }
}

void ModalBackdrop::SetCloseModalOnClick(std::optional<bool> value) {
    _closeModalWhenClicked = value.value_or(_closeModalWhenClicked);
    if (_button) {
        // Unsubscribes first so that repeated calls leave a single subscription. OnCreate and
        // Setup both come through here, and two handlers would ask for two pops on one click.
        _button->OnClick.Remove(this);
    }
    if (!_closeModalWhenClicked) {
        // Forgotten at once, because the component lingers to the end of the frame.
        if (const auto button = std::exchange(_button, nullptr)) {
            button->Destroy();
        }
        return;
    }
    if (!Node().GetComponent<Engine::Image>()) {
        Engine::Image& image = Node().AddComponent<Engine::Image>();
        image.Solid = true;
        image.Color = {0, 0, 0, 0};
    }
    if (!_button) {
        _button = Node().AddComponent<Engine::Button>();
    }
    _button->OnClick.Add(this, &ModalBackdrop::CloseModalOnClick);
}

void ModalBackdrop::CloseModalOnClick() {
    // Checked here so that a click during a transition is dropped quietly, without the warning
    // that PopAsync would log.
    if (const auto container = ModalContainer::Of(Node()); !container->IsInTransition()) {
        container->Pop(true);
    }
}

Engine::Task<> ModalBackdrop::EnterAsync(bool playAnimation) {
    Reveal(1);
    if (playAnimation) {
        co_await PlayAnimation(GetAnimation(true), nullptr, {});
    }
    // Stretches once more so that the backdrop covers its parent whatever the animation did to its
    // shape.
    Stretch();
}

Engine::Task<> ModalBackdrop::ExitAsync(bool playAnimation) {
    Reveal(1);
    if (playAnimation) {
        co_await PlayAnimation(GetAnimation(false), nullptr, {});
    }
    SetAlpha(0);
    SetActiveSelf(false);
}

Link<ITransitionAnimation> ModalBackdrop::GetAnimation(bool enter) const {
    const auto own = _animationContainer.GetAnimation(enter);
    return own ? own : Settings->GetDefaultModalBackdropTransitionAnimation(enter);
}

}  // namespace Orvane
