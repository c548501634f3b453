#include "Engine/Render/DrawOrder.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

DrawState WorldState(Vec2 camera) {
    DrawState state;
    state.Transform =
        Affine::Of(CANVAS_SIZE / 2.0f - camera * CANVAS_UNITS_PER_WORLD_UNIT, 0, Vec2{CANVAS_UNITS_PER_WORLD_UNIT});
    return state;
}

}  // namespace

void DrawOrder::Collect(const std::vector<SceneObject*>& roots, Vec2 camera, bool uiOnly) {
    _items.clear();
    _keys.clear();
    for (const SceneObject* root : roots) {
        if (root->IsActiveSelf() && (!uiOnly || root->GetComponent<Canvas>())) {
            Walk(*root, WorldState(camera), false);
        }
    }
    std::sort(_keys.begin(), _keys.end());
}

void DrawOrder::CollectAll(const SceneObject& root) {
    _items.clear();
    _keys.clear();
    Walk(root, WorldState(Vec2{0}), true);
}

void DrawOrder::Walk(const SceneObject& object, DrawState state, bool inactiveToo) {
    state.Transform = state.Transform * object.TransformIn(state.Rect);
    state.Rect = object.RectIn(state.Rect);

    const std::size_t first = _items.size();
    for (const auto& component : object.Components()) {
        if (const Drawable* drawable = component->IsEnabled() ? component->Present(state) : nullptr) {
            _items.push_back({drawable, {}});
        }
    }
    // Only now is the state complete: a group or a mask also counts for the drawables listed before it.
    for (std::size_t i = first; i < _items.size(); ++i) {
        _items[i].State = state;
        const SortOrder own = _items[i].Drawable->Sorting();
        const bool grouped = state.IsUi || state.Group != 0;
        _keys.push_back({state.IsUi, grouped ? state.GroupOrder : own, state.IsUi ? 0 : state.Group, own, i});
    }
    for (const SceneObject* child : object.Children()) {
        if (inactiveToo || child->IsActiveSelf()) {
            Walk(*child, state, inactiveToo);
        }
    }
}

}  // namespace Engine
