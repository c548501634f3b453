/*
 * Scrolls a list to one of its elements by measuring both in the viewport's space and turning the
 * shift needed into a fraction of the hidden content. The connection test only forwards the
 * platform's answer.
 */
#include "Scripts/Utils/UtilityGame.h"

#include "Engine/Application.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/ScrollView.h"
#include "Platform/Network.h"

#include <algorithm>
#include <stdexcept>

namespace UtilityGame {

using Engine::SceneObject;

bool CheckInternetConnection() {
    return Engine::App().Instance<Platform::Network>().IsReachable();
}

Engine::Rect TransformBoundsTo(const SceneObject* source, const SceneObject& target) {
    if (!source) {
        return {};
    }
    return (target.WorldTransform().Inverse() * source->WorldTransform()).Bounds(source->LocalRect());
}

float NormalizeScrollDistance(const Engine::ScrollView& scrollRect, int axis, float distance) {
    if (axis < HORIZONTAL || axis > DEPTH) {
        throw std::out_of_range("Invalid Vector3 index!");
    }
    const SceneObject& viewport = scrollRect.Viewport();
    const Engine::Vec2 hidden = TransformBoundsTo(scrollRect.Content().Get(), viewport).Size() - viewport.Size();
    // Content of 1000 in a viewport of 400 hides 600, so a distance of 150 gives 0.25. DEPTH is
    // tested first because the size has only two components to index.
    return axis == DEPTH || hidden[axis] <= 0 ? 0 : distance / hidden[axis];
}

void ScrollToCenter(Engine::ScrollView& scrollRect, const SceneObject& target, int axis) {
    // Any axis but VERTICAL becomes HORIZONTAL, so the range check in NormalizeScrollDistance
    // cannot throw from here.
    axis = axis == VERTICAL ? VERTICAL : HORIZONTAL;
    // The list may have been filled in this very frame.
    scrollRect.Node().RebuildLayout();
    const SceneObject& viewport = scrollRect.Viewport();
    const Engine::Vec2 offset = viewport.LocalRect().Center() - TransformBoundsTo(&target, viewport).Center();
    const float position =
        scrollRect.NormalizedPosition(axis) - NormalizeScrollDistance(scrollRect, axis, offset[axis]);
    // An element near either end would need a position outside 0 to 1 to be centred.
    Engine::Tweens::Scroll(scrollRect, axis, std::clamp(position, 0.0f, 1.0f), axis == VERTICAL ? 0.5f : 1.0f);
}

}  // namespace UtilityGame
