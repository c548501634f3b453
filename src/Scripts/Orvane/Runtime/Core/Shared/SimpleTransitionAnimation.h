#pragma once

#include "Engine/Core/Math.h"
#include "Scripts/Orvane/Runtime/Core/Shared/TransitionAnimation.h"
#include "Scripts/Orvane/Runtime/Foundation/Animation/Easings.h"

#include <optional>

namespace Engine {
class CanvasGroup;
}

namespace Orvane {

enum class SheetAlignment { Left, Top, Right, Bottom, Center };

namespace SheetAlignmentExtensions {

/// The position that moves a rectangle by its own width or height towards that side.
Engine::Vec2 ToPosition(SheetAlignment self, const Engine::SceneObject& rectTransform);

}  // namespace SheetAlignmentExtensions

/// Changes to a simple transition; what is not given stays.
struct SimpleTransitionParams {
    std::optional<float> duration;
    std::optional<EaseType> easeType;
    std::optional<SheetAlignment> beforeAlignment;
    std::optional<Engine::Vec2> beforeScale;
    std::optional<float> beforeAlpha;
    std::optional<SheetAlignment> afterAlignment;
    std::optional<Engine::Vec2> afterScale;
    std::optional<float> afterAlpha;
};

/// The built-in transition: it slides, scales and fades a view from one state to another. Curves that overshoot are
/// cut off at both states.
template <class Base>
class SimpleTransitionAnimation : public Base {
public:
    void Bind(Engine::Fields& fields) override;
    float Duration() const override { return _delay + _duration; }
    void SetTime(float time) override;
    void SetParams(const SimpleTransitionParams& params);
    using ITransitionAnimation::Setup;

protected:
    void CopyParams(const SimpleTransitionAnimation& other);

private:
    void Setup() override;
    virtual Engine::SceneObject& FadedObject() const = 0;

    float _delay = 0;
    float _duration = 0.3f;
    EaseType _easeType = EaseType::QuarticEaseOut;
    SheetAlignment _beforeAlignment = SheetAlignment::Center;
    Engine::Vec2 _beforeScale{1};
    float _beforeAlpha = 1;
    SheetAlignment _afterAlignment = SheetAlignment::Center;
    Engine::Vec2 _afterScale{1};
    float _afterAlpha = 1;

    Engine::Vec2 _beforePosition{0};
    Engine::Vec2 _afterPosition{0};
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

/// Fades the view that it moves.
class SimpleTransitionAnimationObject final : public SimpleTransitionAnimation<TransitionAnimationObject> {
public:
    static std::shared_ptr<SimpleTransitionAnimationObject> CreateInstance(const SimpleTransitionParams& params = {});
    std::shared_ptr<TransitionAnimationObject> Clone() const override;

private:
    Engine::SceneObject& FadedObject() const override { return *RectTransform(); }
};

/// Fades the object that carries it.
class SimpleTransitionAnimationBehaviour final : public SimpleTransitionAnimation<TransitionAnimationBehaviour> {
private:
    Engine::SceneObject& FadedObject() const override { return Node(); }
};

}  // namespace Orvane
