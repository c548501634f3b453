#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Orvane/Runtime/Foundation/Animation/IAnimation.h"

#include <memory>

namespace Orvane {

/// Moves a view in or out. The partner is the view that leaves or enters at the same time.
class ITransitionAnimation : public IAnimation {
public:
    virtual void SetPartner(Engine::SceneObject* partnerRectTransform) = 0;
    /// Leaves the view at the animation's first frame.
    virtual void Setup(Engine::SceneObject& rectTransform) = 0;
};

/// What the two kinds of transition animation that a template can describe have in common.
class TransitionAnimationComponent : public Engine::Component, public ITransitionAnimation {
public:
    void SetPartner(Engine::SceneObject* partnerRectTransform) final;
    void Setup(Engine::SceneObject& rectTransform) final;

    const Engine::Ref<Engine::SceneObject>& RectTransform() const { return _rectTransform; }
    const Engine::Ref<Engine::SceneObject>& PartnerRectTransform() const { return _partnerRectTransform; }

private:
    /// Runs before each play, with the view and its partner known.
    virtual void Setup() = 0;

    Engine::Ref<Engine::SceneObject> _rectTransform;
    Engine::Ref<Engine::SceneObject> _partnerRectTransform;
};

/// An animation that is part of one view's template. Every transition plays this same instance.
class TransitionAnimationBehaviour : public TransitionAnimationComponent {};

/// An animation that views share, on the root of a template of its own. Every transition plays a copy.
class TransitionAnimationObject : public TransitionAnimationComponent {
public:
    /// A copy that stands on no scene object.
    virtual std::shared_ptr<TransitionAnimationObject> Clone() const = 0;
};

}  // namespace Orvane
