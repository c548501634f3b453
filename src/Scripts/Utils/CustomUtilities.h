#pragma once

#include "Engine/Scene/SceneObject.h"

/// Lets the parts of a unit find one another.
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

}  // namespace CustomUtilities
