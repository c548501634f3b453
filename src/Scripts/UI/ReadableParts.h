#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/DrawOrder.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace UI {

/// What the player must be able to read at this moment, on the canvas: each character of a text that nothing opaque
/// covers where it stands, even one that a dialog dims behind it, and the health bars of the towers. Toasts and the
/// tutorial hand are placed where they hide none of it. It is a snapshot: collect it again once the views have changed,
/// which reuses the room of the last one.
class ReadableParts {
public:
    /// Leaves out whatever lies within `placed`, the piece that is being placed. The pictures on `pointedAt` count
    /// too, for a tab's or a button's icon says what it is.
    void Collect(const Engine::SceneObject& placed, const Engine::SceneObject* pointedAt = nullptr);

    /// How many parts the convex outline hides, each that shows clearly counted as many that a dialog dims; an outline
    /// that leaves the canvas counts as worse than any other.
    int HiddenCount(std::span<const Engine::Vec2> outline) const;
    /// What a tap at the point would go to: the last thing drawn there that stops touches, or none.
    const Engine::SceneObject* TakesTap(Engine::Vec2 point) const;

private:
    struct Part {
        std::array<Engine::Vec2, 4> Corners;
        Engine::Rect Bounds;
        /// Its place in the order of drawing.
        std::size_t Order;
    };
    /// Something drawn that stops touches, and so covers what is drawn before it.
    struct Cover {
        const Engine::SceneObject* Object;
        Engine::Affine FromCanvas;
        Engine::Rect Rect;
        Engine::Rect Clip;
        std::size_t Order;
        /// How much of what lies behind it it hides: a clear one takes taps but hides nothing, and a faint one dims.
        float Opacity;

        bool Contains(Engine::Vec2 point) const { return Clip.Contains(point) && Rect.Contains(FromCanvas(point)); }
    };

    /// The opacity of the most opaque cover drawn over the part.
    float CoverOver(const Part& part) const;

    Engine::DrawOrder _order;
    std::vector<Part> _parts;
    std::vector<Cover> _covers;
};

}  // namespace UI
