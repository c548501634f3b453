#pragma once

namespace Engine {
class SceneObject;
}

/// How containers attach, detach and stretch their views.
namespace Orvane::RectTransformExtensions {

/// Moves `self` below `parent` and makes it cover that exactly, unscaled and unturned.
void FillParent(Engine::SceneObject& self, Engine::SceneObject* parent);
/// Makes `child` the last child. One that is missing or a child already is left alone.
void AddChild(Engine::SceneObject& transform, Engine::SceneObject* child, bool worldPositionStays = false);
/// Moves `child` to the scene's root if it is a direct child.
void RemoveChild(const Engine::SceneObject& transform, Engine::SceneObject* child, bool worldPositionStays = false);

}  // namespace Orvane::RectTransformExtensions
