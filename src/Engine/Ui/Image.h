#pragma once

#include "Engine/Assets/Atlas.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

/// A sprite or a plain colour on the canvas. A sprite with a border is nine-sliced; any other keeps
/// its proportions unless it is told to stretch or tile.
class Image final : public Drawable {
public:
    enum class Mode { fit, stretch, tile };
    /// The side that stays when FillAmount falls.
    enum class Side { left, right, bottom, top };

    void Bind(Fields& fields) override;
    void Draw(Painter& painter, const DrawState& state) const override;
    bool IsTouchTarget() const override { return RaycastTarget; }

    /// Gives the object the sprite's own size.
    void SetNativeSize();

    Ref<Engine::Sprite> Sprite;
    Mode DrawMode = Mode::fit;
    /// How much of the image shows, from 0 to 1.
    float FillAmount = 1;
    Side FillFrom = Side::left;
    /// Scales the border of a sliced sprite, and the tiles of a tiled one.
    float DetailScale = 1;
    /// Whether the image stops touches.
    bool RaycastTarget = true;
    /// Whether the colour shows without a sprite. Off, an icon that has not been set draws nothing.
    bool Solid = false;

private:
    void DrawSliced(Painter& painter, const DrawState& state) const;
    void DrawTiled(Painter& painter, DrawState state) const;
};

}  // namespace Engine
