#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
}

namespace UI {

/// Lets the pattern of a tiled backdrop drift for ever, in game time. The image must be stretched over a masked parent,
/// which it overhangs by up to one tile.
class BgScroller final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void Update() override;

    Engine::Ref<Engine::Image> imageBG;
    /// Tiles a second; positive speeds carry the pattern left and down.
    float x = 0;
    float y = 0;

    /// In tiles, from 0 to 1.
    Engine::Vec2 _offset{0};
};

}  // namespace UI
