/*
 * AddChild and RemoveChild guard SetParent against a null child, while FillParent passes its
 * parent on as given.
 */
#include "Scripts/Orvane/Runtime/Foundation/RectTransformExtensions.h"

#include "Engine/Scene/SceneObject.h"

namespace Orvane::RectTransformExtensions {

void FillParent(Engine::SceneObject& self, Engine::SceneObject* parent) {
    self.SetParent(parent);
    // Assigns the whole Placement base, so members not named here return to their defaults instead
    // of keeping earlier values.
    static_cast<Engine::Placement&>(self) = {.AnchorMin = Engine::Vec2{0}, .AnchorMax = Engine::Vec2{1}};
}

void AddChild(Engine::SceneObject& transform, Engine::SceneObject* child, bool worldPositionStays) {
    if (child) {
        child->SetParent(&transform, worldPositionStays);
    }
}

void RemoveChild(const Engine::SceneObject& transform, Engine::SceneObject* child, bool worldPositionStays) {
    // A child that has since moved to another parent stays there.
    if (child && child->Parent() == &transform) {
        child->SetParent(nullptr, worldPositionStays);
    }
}

}  // namespace Orvane::RectTransformExtensions
