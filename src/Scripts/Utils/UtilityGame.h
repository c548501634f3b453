#pragma once

#include "Engine/Core/Math.h"

namespace Engine {
class SceneObject;
class ScrollView;
}  // namespace Engine

/// The connection test in front of every online action, and scrolling a list to one of its elements.
namespace UtilityGame {

inline constexpr int HORIZONTAL = 0;
inline constexpr int VERTICAL = 1;
inline constexpr int DEPTH = 2;

bool CheckInternetConnection();

/// The box around `source` in the space of `target`; empty when there is no source.
Engine::Rect TransformBoundsTo(const Engine::SceneObject* source, const Engine::SceneObject& target);
/// `distance` as a fraction of the content's hidden length; 0 when nothing is hidden.
float NormalizeScrollDistance(const Engine::ScrollView& scrollRect, int axis, float distance);
/// Glides, in game time, until `target` is as near the middle of the viewport as the content's ends allow.
void ScrollToCenter(Engine::ScrollView& scrollRect, const Engine::SceneObject& target, int axis);

}  // namespace UtilityGame
