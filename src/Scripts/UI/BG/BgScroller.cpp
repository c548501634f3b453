/*
 * Drifts a tiled image by moving its offsets a little each frame, measured in tiles so that the
 * speed does not depend on the tile's size.
 */
#include "Scripts/UI/BG/BgScroller.h"

#include "Engine/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"

namespace UI {

void BgScroller::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("imageBG", imageBG);
    fields.Add("x", x);
    fields.Add("y", y);
}

void BgScroller::Update() {
    // Wrapping by a whole tile is invisible: 0.95 + 0.1 becomes 0.05, and a negative -0.25 becomes
    // 0.75.
    _offset = glm::fract(_offset + Engine::Vec2{x, y} * Engine::App().Time().DeltaTime());
    const Engine::Vec2 tile = imageBG->Sprite->Size() * imageBG->DetailScale;
    imageBG->Node().SetOffsets(-_offset * tile, Engine::Vec2{0});
}

}  // namespace UI
