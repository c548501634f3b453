#pragma once

#include "Engine/Scene/SceneObject.h"

/// Lets the parts of a unit find one another, and measure the way to their target.
namespace CustomUtilities {

/// The outermost T on or above the caller's object, or else the first one below it; null when there is none. Siblings
/// are never searched.
template <class T>
T* GetComponentInBranch(const Engine::Component& callerComponent, bool includeInactive = true) {
    T* outermost = nullptr;
    bool isReachable = true;
    for (const Engine::SceneObject* object = &callerComponent.Node(); object; object = object->Parent()) {
        if (!includeInactive && !object->IsActiveSelf()) {
            outermost = nullptr;
            isReachable = false;
        } else if (T* found = object->GetComponent<T>()) {
            outermost = found;
        }
    }
    return outermost || !isReachable ? outermost : callerComponent.Node().GetComponentInChildren<T>(includeInactive);
}

inline bool IsCloseTo(Engine::Vec2 input, Engine::Vec2 target, float tolerance) {
    return glm::distance(input, target) <= tolerance;
}

/// Whether something that moves along `directionX` has reached or passed the target, or is within the tolerance of it.
inline bool IsContactedByX(float inputX, float targetX, float directionX, float tolerance = 0.2f) {
    return (directionX > 0 && inputX >= targetX) || (directionX < 0 && inputX <= targetX) ||
           std::abs(inputX - targetX) <= tolerance;
}

inline Engine::Vec2 Multiply(Engine::Vec2 vectorValue, float floatValue) {
    return vectorValue * floatValue;
}

}  // namespace CustomUtilities
