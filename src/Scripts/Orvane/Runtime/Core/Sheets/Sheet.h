#pragma once

#include "Scripts/Orvane/Runtime/Core/Sheets/SheetTransitionAnimationContainer.h"
#include "Scripts/Orvane/Runtime/Core/Views/LifecycleView.h"

namespace Orvane {

/// The moments in the life of a sheet. The transition waits for each task.
class ISheetLifecycleEvent {
public:
    virtual ~ISheetLifecycleEvent() = default;

    /// Once, when the sheet is registered.
    virtual Engine::Task<> Initialize(Args) { return {}; }
    virtual Engine::Task<> WillEnter(Args) { return {}; }
    virtual void DidEnter(Args) {}
    virtual Engine::Task<> WillExit(Args) { return {}; }
    virtual void DidExit(Args) {}
    /// Only through BeforeReleaseAsync, which the sheet container never calls.
    virtual Engine::Task<> Cleanup() { return {}; }
};

enum class SheetTransitionAnimationType { Enter, Exit };

/// One tab page of a sheet container. It is loaded once and stays, shown or hidden, as long as its container does.
class Sheet : public LifecycleView<View, ISheetLifecycleEvent, SheetTransitionAnimationType> {
public:
    void Bind(Engine::Fields& fields) override;

    /// Sheets of a higher order are drawn over those of a lower one.
    int RenderingOrder() const { return _renderingOrder; }
    SheetTransitionAnimationContainer& AnimationContainer() { return _animationContainer; }
    /// The animation of the sheet's own rules, or else the settings' default.
    Link<ITransitionAnimation> GetAnimation(bool enter, const Sheet* partner) const;

private:
    friend class SheetContainer;

    Engine::Task<> AfterLoadAsync(Engine::SceneObject& parentTransform, const Args& args);
    Engine::Task<> BeforeEnterAsync(const Args& args);
    Engine::Task<> EnterAsync(bool playAnimation, const Sheet* partnerSheet);
    void AfterEnter(const Args& args);
    Engine::Task<> BeforeExitAsync(const Args& args);
    Engine::Task<> ExitAsync(bool playAnimation, const Sheet* partnerSheet);
    void AfterExit(const Args& args);

    int _renderingOrder = 0;
    SheetTransitionAnimationContainer _animationContainer;
};

}  // namespace Orvane
