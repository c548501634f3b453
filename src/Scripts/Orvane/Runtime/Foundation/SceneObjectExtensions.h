#pragma once

#include "Engine/Scene/SceneObject.h"

/// Getting a component that an object may not have yet.
namespace Orvane::SceneObjectExtensions {

template <class T>
T& GetOrAddComponent(Engine::SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component ? *component : object.AddComponent<T>();
}

template <class T>
T& GetOrAddComponent(const Engine::Component& sibling) {
    return GetOrAddComponent<T>(sibling.Node());
}

/// False when the object is destroyed.
template <class T>
bool TryGetOrAddComponent(Engine::SceneObject& object, Engine::Ref<T>& component) {
    component = object.IsAlive() ? &GetOrAddComponent<T>(object) : nullptr;
    return static_cast<bool>(component);
}

template <class T>
bool TryGetOrAddComponent(const Engine::Component& sibling, Engine::Ref<T>& component) {
    return TryGetOrAddComponent(sibling.Node(), component);
}

}  // namespace Orvane::SceneObjectExtensions
