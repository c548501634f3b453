#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Picture.h"
#include "Engine/Scene/Component.h"

#include <compare>

namespace Engine {

class Painter;

/// Later layers cover earlier ones, whatever the order within a layer. The whole UI covers the whole world.
enum class SortingLayer { background = -1, normal, effects, overlay };

/// Canvas units to a world unit. The world's origin lies in the middle of the canvas.
inline constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 30;

struct SortOrder {
    SortingLayer Layer = SortingLayer::normal;
    int Order = 0;
    auto operator<=>(const SortOrder&) const = default;
};

/// What an object inherits from its ancestors for drawing and hit testing.
struct DrawState {
    /// From the object's own space to the canvas.
    Affine Transform;
    Engine::Rect Rect;
    /// On the canvas.
    Engine::Rect Clip{Vec2{0}, CANVAS_SIZE};
    float Alpha = 1;
    bool IsUi = false;
    bool BlocksTouches = true;
    /// Set by a canvas or a sorting group, whose instance id is Group; 0 outside any.
    SortOrder GroupOrder;
    int Group = 0;
};

/// A component that puts something on the screen.
class Drawable : public Component {
public:
    void Bind(Fields& fields) override;
    const Drawable* Present(DrawState&) const override { return this; }

    virtual void Draw(Painter& painter, const DrawState& state) const = 0;
    /// Rasterises all that the component may come to draw.
    virtual void Warm(Painter& painter, const DrawState& state) const { Draw(painter, state); }
    /// Its place among the others of its group, or in the world when it has no group.
    virtual SortOrder Sorting() const { return {}; }
    virtual bool IsTouchTarget() const { return false; }

    /// Multiplied into whatever is drawn.
    Engine::Color Color;

protected:
    /// The picture at `scale`, for a drawable that shows one picture. While a new one is on its way with nothing to
    /// stand in for it, as when the drawable has just changed its picture, the one that it showed last stands in.
    Region PictureAt(Painter& painter, const Picture& picture, float scale) const;

private:
    mutable Region _lastShown;
};

/// A drawable of the world, sorted by layer and order.
class WorldDrawable : public Drawable {
public:
    void Bind(Fields& fields) override;
    SortOrder Sorting() const override { return {Layer, Order}; }

    SortingLayer Layer = SortingLayer::normal;
    int Order = 0;
};

/// Makes everything below its object sort as one, so that two figures never mix their parts.
class SortingGroup final : public Component {
public:
    void Bind(Fields& fields) override;
    const Drawable* Present(DrawState& state) const override;

    SortingLayer Layer = SortingLayer::normal;
    int Order = 0;
};

}  // namespace Engine
