/*
 * Draws a sprite or a plain colour into the rectangle that the draw state carries. Draw narrows
 * the clip for a partial fill, then takes one path: a solid rectangle, tiles, nine slices or a
 * single quad. Tiling is tested before the border, so a bordered sprite can still be tiled, while
 * in the other modes its border wins over fit and stretch.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine {

void Image::Bind(Fields& fields) {
    Drawable::Bind(fields);
    fields.Add("sprite", Sprite);
    fields.Add("mode", DrawMode);
    fields.Add("fill", FillAmount);
    fields.Add("fillFrom", FillFrom);
    fields.Add("detailScale", DetailScale);
    fields.Add("raycast", RaycastTarget);
    fields.Add("solid", Solid);
}

void Image::SetNativeSize() {
    if (Sprite) {
        // Joined anchors span none of the parent, so SizeDelta alone makes up the size.
        Node().AnchorMax = Node().AnchorMin;
        Node().SizeDelta = Sprite->Size();
    }
}

void Image::Draw(Painter& painter, const DrawState& outer) const {
    const Vec2 size = outer.Rect.Size();
    // The negated test makes a NaN FillAmount draw nothing too.
    if (!(FillAmount > 0) || Color.A <= 0 || size.x <= 0 || size.y <= 0) {
        return;
    }
    DrawState state = outer;
    if (FillAmount < 1) {
        Rect shown = state.Rect;
        const int axis = FillFrom == Side::bottom || FillFrom == Side::top;
        if (FillFrom == Side::left || FillFrom == Side::bottom) {
            shown.Max[axis] = shown.Min[axis] + size[axis] * FillAmount;
        } else {
            shown.Min[axis] = shown.Max[axis] - size[axis] * FillAmount;
        }
        // The fill cuts the clip and leaves the rectangle whole, so the picture is cropped, not
        // squeezed: 200 wide at 0.25 from the right shows its last 50 units.
        state.Clip = state.Clip.Intersection(state.Transform.Bounds(shown));
    }

    if (!Sprite) {
        if (Solid) {
            painter.Fill(state, state.Rect, Color);
        }
    } else if (DrawMode == Mode::tile) {
        DrawTiled(painter, state);
    } else if (Sprite->Border != Vec4{0}) {
        DrawSliced(painter, state);
    } else {
        Vec2 zoom = size / Sprite->Size();
        // Fit uses the smaller zoom on both axes: a 100 by 50 sprite in 200 by 200 gets 2, not 4,
        // and covers 200 by 100 in the middle.
        zoom = DrawMode == Mode::fit ? Vec2{std::min(zoom.x, zoom.y)} : zoom;
        const Vec2 half = Sprite->Size() * zoom / 2.0f;
        const Region region = PictureAt(painter, Sprite->Picture, painter.Resolution(state) * std::max(zoom.x, zoom.y));
        painter.Quad(state, {state.Rect.Center() - half, state.Rect.Center() + half}, region, Color);
    }
}

void Image::DrawSliced(Painter& painter, const DrawState& state) const {
    const Region region = PictureAt(painter, Sprite->Picture, painter.Resolution(state) * DetailScale);
    const Vec2 low{Sprite->Border.x, Sprite->Border.y};
    const Vec2 high{Sprite->Border.z, Sprite->Border.w};
    // Borders shrink when the rectangle is too small for them.
    const Vec2 zoom = glm::min(Vec2{DetailScale}, state.Rect.Size() / glm::max(low + high, 1.0f));
    // At a DetailScale of 1, borders of 20 and 20 in a width of 30 get a zoom of 0.75 and edges at
    // 0, 15, 15 and 30; the empty middle column is skipped below.
    const std::array<Vec2, 4> edges{state.Rect.Min, state.Rect.Min + low * zoom, state.Rect.Max - high * zoom,
                                    state.Rect.Max};
    const std::array<Vec2, 4> cuts{Vec2{0}, low / Sprite->Size(), 1.0f - high / Sprite->Size(), Vec2{1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (cell.Size().x > 0 && cell.Size().y > 0) {
                // The cuts run upwards and the picture's v downwards, hence the subtraction and
                // the swapped y indices.
                const Rect uv{region.Uv.At({cuts[x].x, 1 - cuts[y + 1].y}),
                              region.Uv.At({cuts[x + 1].x, 1 - cuts[y].y})};
                painter.Quad(state, cell, {region.Page, uv, {}, region.Pending}, Color);
            }
        }
    }
}

void Image::DrawTiled(Painter& painter, DrawState state) const {
    const Region region = PictureAt(painter, Sprite->Picture, painter.Resolution(state) * DetailScale);
    const Vec2 tile = glm::max(Sprite->Size() * DetailScale, 1.0f);
    const Vec2 count = glm::ceil(state.Rect.Size() / tile);
    // A width of 250 takes three tiles of 100, and the clip cuts off the 50 that stick out. The
    // state is a copy, so the caller's clip is untouched.
    state.Clip = state.Clip.Intersection(state.Transform.Bounds(state.Rect));
    for (int y = 0; y < static_cast<int>(count.y); ++y) {
        for (int x = 0; x < static_cast<int>(count.x); ++x) {
            const Vec2 corner = state.Rect.Min + tile * Vec2{x, y};
            painter.Quad(state, {corner, corner + tile}, region, Color);
        }
    }
}

}  // namespace Engine
