/*
 * Draws a sprite as one quad, from a picture asked for at the resolution at which the object is
 * drawn, converted from canvas to world units.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

void SpriteRenderer::Bind(Fields& fields) {
    WorldDrawable::Bind(fields);
    fields.Add("sprite", Sprite);
}

void SpriteRenderer::Draw(Painter& painter, const DrawState& state) const {
    if (const Engine::Sprite* sprite = Sprite.Get()) {
        const Region region =
            PictureAt(painter, sprite->Picture, painter.Resolution(state) / CANVAS_UNITS_PER_WORLD_UNIT);
        painter.Quad(state, Bounds(), region, Color);
    }
}

Rect SpriteRenderer::Bounds() const {
    const Engine::Sprite* sprite = Sprite.Get();
    if (!sprite) {
        return {};
    }
    const Vec2 size = sprite->Size() / CANVAS_UNITS_PER_WORLD_UNIT;
    // A sprite 2 by 1 units with its pivot at (0.5, 0) spans (-1, 0) to (1, 1).
    return {-size * sprite->Pivot, size * (1.0f - sprite->Pivot)};
}

}  // namespace Engine
