#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/ModalTransitionAnimationContainer.h"
#include "Scripts/Orvane/Runtime/Core/Views/IStackLifecycleEvent.h"
#include "Scripts/Orvane/Runtime/Core/Views/LifecycleView.h"
#include "Scripts/Orvane/Runtime/Core/Views/Window.h"

namespace Orvane {

class IModalLifecycleEvent : public IStackLifecycleEvent {};

enum class ModalTransitionAnimationType { Enter, Exit };

/// A window of the modal stack, and the base of the game's dialogs. It moves only when it is pushed or popped itself;
/// while another covers it, it stays visible and merely hears of it.
class Modal : public LifecycleView<Window, IModalLifecycleEvent, ModalTransitionAnimationType> {
public:
    void Bind(Engine::Fields& fields) override;

    ModalTransitionAnimationContainer& AnimationContainer() { return _animationContainer; }
    /// The animation of the modal's own rules, or else the settings' default.
    Link<ITransitionAnimation> GetAnimation(bool enter, const Modal* partner) const;

private:
    friend class ModalContainer;

    Engine::Task<> AfterLoadAsync(Engine::SceneObject& parentTransform, const Args& args);
    Engine::Task<> BeforeEnterAsync(bool push, const Args& args);
    Engine::Task<> EnterAsync(bool push, bool playAnimation, const Modal* partnerModal);
    void AfterEnter(bool push, const Args& args);
    Engine::Task<> BeforeExitAsync(bool push, const Args& args);
    Engine::Task<> ExitAsync(bool push, bool playAnimation, const Modal* partnerModal);
    void AfterExit(bool push, const Args& args);

    ModalTransitionAnimationContainer _animationContainer;
};

}  // namespace Orvane
