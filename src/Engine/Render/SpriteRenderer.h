#pragma once

#include "Engine/Assets/Atlas.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

/// A sprite in the world, at its native size, with its pivot on the object's position.
class SpriteRenderer final : public WorldDrawable {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter, const DrawState& state) const override;
    /// The rectangle that the sprite fills, in its object's space; empty without a sprite.
    Rect Bounds() const;

    Ref<Engine::Sprite> Sprite;
};

}  // namespace Engine
