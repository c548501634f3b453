#pragma once

#include "Engine/Core/Devices.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Bitmaps {

/// Without its empty margins, but for one pixel that lets the edges fade out.
Bitmap CropToContent(const Bitmap& source);
/// Grown by one pixel on every side that repeats the edge, which keeps neighbours on a page from bleeding in. Left and
/// Top move with it.
Bitmap RepeatEdge(const Bitmap& source);
/// The coverage of `width` by `height` pixels spread over a disc of `radius`, whose rim fades over one pixel: grown by
/// `radius` on every side. Unlike a stroked contour, it is solid and exactly centred, as an outline should be.
std::vector<std::uint8_t> Spread(std::span<const std::uint8_t> cover, int width, int height, int radius);

}  // namespace Engine::Bitmaps
