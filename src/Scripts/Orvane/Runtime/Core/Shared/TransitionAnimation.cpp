/*
 * Stores the view and its partner and readies the animation: the view is set before the private
 * Setup, which may read it, and SetTime(0) comes last because it may use what Setup prepared.
 */
#include "Scripts/Orvane/Runtime/Core/Shared/TransitionAnimation.h"

#include "Engine/Scene/SceneObject.h"

namespace Orvane {

void TransitionAnimationComponent::SetPartner(Engine::SceneObject* partnerRectTransform) {
    _partnerRectTransform = partnerRectTransform;
}

void TransitionAnimationComponent::Setup(Engine::SceneObject& rectTransform) {
    _rectTransform = rectTransform;
    Setup();
    SetTime(0);
}

}  // namespace Orvane
