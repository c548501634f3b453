#pragma once

#include "Scripts/Orvane/Runtime/Core/Screens/ScreenTransitionAnimationContainer.h"
#include "Scripts/Orvane/Runtime/Core/Views/IStackLifecycleEvent.h"
#include "Scripts/Orvane/Runtime/Core/Views/LifecycleView.h"
#include "Scripts/Orvane/Runtime/Core/Views/Window.h"

namespace Orvane {

class IScreenLifecycleEvent : public IStackLifecycleEvent {};

enum class ScreenTransitionAnimationType { PushEnter, PushExit, PopEnter, PopExit };

/// A full-screen window of the screen stack, and the base of the game's screens. Its own hooks run only from its load
/// to its next exit: a screen that a pop uncovers hears nothing of it, and its own Cleanup is never called. Listeners
/// that were added hear everything.
class Screen : public LifecycleView<Window, IScreenLifecycleEvent, ScreenTransitionAnimationType> {
public:
    void Bind(Engine::Fields& fields) override;

    /// Screens of a higher order are drawn over those of a lower one.
    int RenderingOrder() const { return _renderingOrder; }
    ScreenTransitionAnimationContainer& AnimationContainer() { return _animationContainer; }
    /// The animation of the screen's own rules, or else the settings' default.
    Link<ITransitionAnimation> GetAnimation(bool push, bool enter, const Screen* partner) const;

private:
    friend class ScreenContainer;

    Engine::Task<> AfterLoadAsync(Engine::SceneObject& parentTransform, const Args& args);
    Engine::Task<> BeforeEnterAsync(bool push, const Args& args);
    Engine::Task<> EnterAsync(bool push, bool playAnimation, const Screen* partnerScreen);
    void AfterEnter(bool push, const Args& args);
    Engine::Task<> BeforeExitAsync(bool push, const Args& args);
    Engine::Task<> ExitAsync(bool push, bool playAnimation, const Screen* partnerScreen);
    void AfterExit(bool push, const Args& args);

    int _renderingOrder = 0;
    ScreenTransitionAnimationContainer _animationContainer;
};

}  // namespace Orvane
