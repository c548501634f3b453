#pragma once

#include "Engine/Scene/SceneObject.h"

#include <type_traits>

namespace Orvane {

/// Lets something that is no component name the scene object that stands for it.
class ITransform {
public:
    virtual ~ITransform() = default;
    virtual Engine::SceneObject* Transform() const = 0;
};

namespace TransformExtensions {

/// Finds the live scene object of a component or an ITransform. Any other value has none.
template <class T>
bool TryGetTransform(const T& value, Engine::Ref<Engine::SceneObject>& transform) {
    transform = nullptr;
    if constexpr (std::is_polymorphic_v<T>) {
        if (const auto* component = dynamic_cast<const Engine::Component*>(&value)) {
            transform = component->IsAlive() ? &component->Node() : nullptr;
        } else if (const auto* named = dynamic_cast<const ITransform*>(&value)) {
            transform = named->Transform();
        }
    }
    return static_cast<bool>(transform);
}

}  // namespace TransformExtensions
}  // namespace Orvane
