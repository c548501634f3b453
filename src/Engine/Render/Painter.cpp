/*
 * Turns rectangles in object space into clipped, tinted triangles appended to the draw list. A
 * quad is transformed to the canvas, cut against the clip rectangle, then flipped into pixels with
 * y down. Quads share a batch only while consecutive ones use the same page, so the order of calls
 * is the order of drawing.
 */
#include "Engine/Render/Painter.h"

#include <algorithm>

namespace Engine {
namespace {

struct Corner {
    Vec2 Position;
    Vec2 Uv;
};

/// A quad, which gains at most one corner from each of the four sides that cut it.
struct Polygon {
    std::array<Corner, 8> Corners;
    int Count = 0;

    /// Keeps the part where `sign * (position[axis] - limit)` is not negative.
    void Cut(int axis, float limit, float sign) {
        Polygon kept;
        for (int i = 0; i < Count && kept.Count < 8; ++i) {
            const Corner& from = Corners[i];
            const Corner& to = Corners[(i + 1) % Count];
            const float here = sign * (from.Position[axis] - limit);
            const float there = sign * (to.Position[axis] - limit);
            if (here >= 0) {
                kept.Corners[kept.Count++] = from;
            }
            // A corner exactly on the limit is kept above and adds no second one here. With
            // distances 3 and -1, t is 0.75, and position and texture coordinates are mixed alike.
            if (here * there < 0 && kept.Count < 8) {
                const float t = here / (here - there);
                kept.Corners[kept.Count++] = {glm::mix(from.Position, to.Position, t), glm::mix(from.Uv, to.Uv, t)};
            }
        }
        *this = kept;
    }
};

// Half gives 128; full intensity would give 256, which the clamp holds at 255.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel * 256, 0.0f, 255.0f));
}

}  // namespace

float Painter::Resolution(const DrawState& state) const {
    const float unit = state.IsUi ? 1 : CANVAS_UNITS_PER_WORLD_UNIT;
    const float scale = std::max(glm::length(state.Transform.X), glm::length(state.Transform.Y)) / unit;
    // In the interface, what is small is only on its way to full size; in the world it stays small, and would look
    // jagged.
    const float least = !state.IsUi && scale <= 0.6f ? 0.5f : 1;
    // An interface scale of 1.1 stays at 1 and one of 1.5 takes 2; a world scale of 0.5 takes 0.5.
    const float step = scale <= 1.3f ? least : scale <= 2.6f ? 2 : 4;
    return step * unit * _pixelsPerUnit;
}

void Painter::Quad(const DrawState& state, const Rect& rect, const Region& region, Color color) {
    const float alpha = std::min(color.A * state.Alpha, 1.0f);
    const Rect bounds = state.Transform.Bounds(rect);
    if (!(alpha > 0) || !bounds.Overlaps(state.Clip)) {
        return;
    }
    if (region.Page < 0) {
        // Counted only past the visibility test, so a pending picture outside the clip does not
        // make the frame incomplete.
        _list.MissingPictures += region.Pending ? 1 : 0;
        return;
    }
    const Rect& uv = region.Uv;
    Polygon polygon;
    polygon.Count = 4;
    // Object space has y up and the texture y down, so the lower corners take the larger v.
    polygon.Corners[0] = {state.Transform(rect.Min), {uv.Min.x, uv.Max.y}};
    polygon.Corners[1] = {state.Transform({rect.Max.x, rect.Min.y}), uv.Max};
    polygon.Corners[2] = {state.Transform(rect.Max), {uv.Max.x, uv.Min.y}};
    polygon.Corners[3] = {state.Transform({rect.Min.x, rect.Max.y}), uv.Min};
    if (!state.Clip.Contains(bounds.Min) || !state.Clip.Contains(bounds.Max)) {
        for (int axis = 0; axis < 2; ++axis) {
            polygon.Cut(axis, state.Clip.Min[axis], 1);
            polygon.Cut(axis, state.Clip.Max[axis], -1);
        }
    }

    if (_list.Batches.empty() || _list.Batches.back().Page != region.Page) {
        _list.Batches.push_back({region.Page, static_cast<int>(_list.Indices.size()), 0});
    }
    const int first = static_cast<int>(_list.Vertices.size());
    const std::array tint{Byte(color.R * alpha), Byte(color.G * alpha), Byte(color.B * alpha), Byte(alpha)};
    for (int i = 0; i < polygon.Count; ++i) {
        const auto& [position, cornerUv] = polygon.Corners[i];
        _list.Vertices.push_back({Vec2{position.x, CANVAS_SIZE.y - position.y} * _pixelsPerUnit, tint, cornerUv});
        // The cut quad stays convex, so a fan from its first corner covers it: four corners give 6
        // indices, five give 9.
        if (i >= 2) {
            for (const int index : {first, first + i - 1, first + i}) {
                _list.Indices.push_back(index);
            }
            _list.Batches.back().IndexCount += 3;
        }
    }
}

void Painter::Fill(const DrawState& state, const Rect& rect, Color color) {
    // Asks for white on the page of the latest batch, so that a fill can join it instead of
    // costing a draw call.
    Quad(state, rect, _pages.White(_list.Batches.empty() ? 0 : _list.Batches.back().Page), color);
}

}  // namespace Engine
