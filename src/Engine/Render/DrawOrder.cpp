/*
 * Flattens the scene tree into drawables with their final state, plus a key for each that fixes
 * its place. The collecting methods discard the previous result and recurse through Walk, and all
 * but the one-tree walk then sort the keys. Items stay in walk order and are reached through a
 * key's index. They point at the components themselves, so a result must not outlive them.
 */
#include "Engine/Render/DrawOrder.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

// With the camera at (2, 0), the world point (3, 0) lands 30 canvas units right of the middle.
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
    // The index is the last part of the key, so drawables of equal order keep the order of the
    // walk, parent before child.
    std::sort(_keys.begin(), _keys.end());
}

void DrawOrder::CollectView(const std::vector<SceneObject*>& roots, Vec2 camera, const SceneObject& view) {
    _revealed = &view;
    _items.clear();
    _keys.clear();
    for (const SceneObject* root : roots) {
        if (view.IsWithin(*root)) {
            Walk(*root, WorldState(camera), false);
        }
    }
    std::sort(_keys.begin(), _keys.end());
    _revealed = nullptr;
}

void DrawOrder::CollectWorld(const std::vector<SceneObject*>& roots, Vec2 camera) {
    _items.clear();
    _keys.clear();
    for (const SceneObject* root : roots) {
        if (root->IsActiveSelf() && !root->GetComponent<Canvas>()) {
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

void DrawOrder::Walk(const SceneObject& object, DrawState state, bool inactiveToo, bool inRevealed, bool inactive) {
    // Both calls need the parent's rect, so the transform comes before the rect is replaced.
    state.Transform = state.Transform * object.TransformIn(state.Rect);
    state.Rect = object.RectIn(state.Rect);

    const std::size_t first = _items.size();
    const float inherited = state.Alpha;
    for (const auto& component : object.Components()) {
        if (const Drawable* drawable = component->IsEnabled() ? component->Present(state) : nullptr) {
            _items.push_back({drawable, {}, inactive});
        }
    }
    // Undoes what the view's own components did to the alpha; that of its ancestors stays.
    if (&object == _revealed) {
        state.Alpha = inherited;
        inRevealed = true;
    }
    // Only now is the state complete: a group or a mask also counts for the drawables listed before it.
    for (std::size_t i = first; i < _items.size(); ++i) {
        _items[i].State = state;
        const SortOrder own = _items[i].Drawable->Sorting();
        const bool grouped = state.IsUi || state.Group != 0;
        // World groups of equal order are kept apart by id: a part of order 5 in group 7 still
        // sorts before one of order 0 in group 9. Outside any group, a drawable's own order
        // competes with those of whole groups.
        _keys.push_back({state.IsUi, grouped ? state.GroupOrder : own, state.IsUi ? 0 : state.Group, own, i});
    }
    for (const SceneObject* child : object.Children()) {
        if (_revealed && !inRevealed && !_revealed->IsWithin(*child)) {
            continue;
        }
        if (inactiveToo || child->IsActiveSelf() || child == _revealed) {
            Walk(*child, state, inactiveToo, inRevealed, inactive);
        } else if (inRevealed) {
            // The mark passes down the whole subtree, to active children too.
            Walk(*child, state, false, true, true);
        }
    }
}

}  // namespace Engine
