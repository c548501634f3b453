#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A rectangle of pixels on a texture page.
struct Region {
    /// -1 when there is nothing to draw.
    int Page = -1;
    /// Texture coordinates; Min is the top-left corner.
    Rect Uv;
    /// What the pixels cover, y down: part of a picture's box, or pixels from a glyph's pen.
    Rect Box;
    /// Whether there is nothing to draw only because the picture is still being rasterised, with nothing to stand in.
    bool Pending = false;
};

/// Vector art, and the sizes at which it has been rasterised so far.
struct Picture {
    struct Raster {
        int Generation;
        float Scale;
        Engine::Region Region;
        /// Not 0 while a worker rasterises it; Region is empty until then.
        std::uint64_t Job = 0;
        Vec2 Pixels{0};
    };

    std::string Svg;
    /// The document's view box, y down.
    Rect Box;
    /// Whether empty margins are cut off, which saves most of the room of a figure's part.
    bool Trim = false;
    mutable std::vector<Raster> Rasters;
    /// Where it comes from, as "file.svg#id", for the log.
    std::string Name;
};

}  // namespace Engine
