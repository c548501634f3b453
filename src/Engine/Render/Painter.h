#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/TexturePages.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

/// A frame as textured triangles, back to front, in pixels from the top-left corner of the canvas.
struct DrawList {
    struct Vertex {
        Vec2 Position;
        /// Premultiplied red, green, blue and alpha.
        std::array<std::uint8_t, 4> Color;
        Vec2 Uv;
    };
    /// One draw call.
    struct Batch {
        int Page;
        int FirstIndex;
        int IndexCount;
    };

    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
    std::vector<Batch> Batches;
    /// The pictures that the frame shows but could not draw, because they were still being rasterised with nothing to
    /// stand in for them.
    int MissingPictures = 0;
    /// The texts that went on showing what they said before, because the glyphs of what they say now are still being
    /// rasterised.
    int StaleTexts = 0;
};

/// What drawables draw with. It clips against masks itself, so that a mask costs no draw call.
class Painter {
public:
    Painter(DrawList& list, TexturePages& pages, float pixelsPerUnit)
        : _list(list), _pages(pages), _pixelsPerUnit(pixelsPerUnit) {}

    TexturePages& Pages() const { return _pages; }
    /// The pixels to one of the object's own units that are worth rasterising. It moves in large steps, so that a
    /// bouncing button or a growing toast is not rasterised anew in every frame.
    float Resolution(const DrawState& state) const;

    /// Stretches a region over `rect`, which is in the object's space, y up.
    void Quad(const DrawState& state, const Rect& rect, const Region& region, Color color);
    void Fill(const DrawState& state, const Rect& rect, Color color);
    /// Counts a text that shows what it said before.
    void NoteStaleText() { ++_list.StaleTexts; }

private:
    DrawList& _list;
    TexturePages& _pages;
    float _pixelsPerUnit;
};

}  // namespace Engine
