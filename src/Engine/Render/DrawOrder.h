#pragma once

#include "Engine/Render/Drawable.h"

#include <vector>

namespace Engine {

/// Everything that shows, sorted back to front. Drawing and hit testing share it, so a touch lands on what is seen.
class DrawOrder {
public:
    struct Item {
        const Engine::Drawable* Drawable;
        DrawState State;
        /// Whether it lies below an inactive object of `revealed`, so that it may show later.
        bool Inactive = false;
    };

    /// Walks the scene. `camera` is the world position in the middle of the canvas.
    void Collect(const std::vector<SceneObject*>& roots, Vec2 camera, bool uiOnly = false);
    /// Walks only `view` and what lies above it. The view counts as active and opaque itself, as it does once it is
    /// shown, and its inactive objects are walked too.
    void CollectView(const std::vector<SceneObject*>& roots, Vec2 camera, const SceneObject& view);
    /// Walks only the world, which is what lies outside every canvas.
    void CollectWorld(const std::vector<SceneObject*>& roots, Vec2 camera);
    /// Walks one tree, also its inactive objects, without sorting.
    void CollectAll(const SceneObject& root);

    std::size_t Count() const { return _keys.size(); }
    const Item& operator[](std::size_t i) const { return _items[_keys[i].Index]; }

private:
    struct Key {
        bool IsUi;
        SortOrder Outer;
        int Group;
        SortOrder Inner;
        std::size_t Index;
        auto operator<=>(const Key&) const = default;
    };

    void Walk(const SceneObject& object, DrawState state, bool inactiveToo, bool inRevealed = false,
              bool inactive = false);

    const SceneObject* _revealed = nullptr;
    std::vector<Item> _items;
    std::vector<Key> _keys;
};

}  // namespace Engine
