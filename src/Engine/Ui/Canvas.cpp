/*
 * These components draw nothing themselves: each Present changes the draw state it is given and
 * returns no drawable.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void Canvas::Bind(Fields& fields) {
    fields.Add("fillsScreen", FillsScreen);
    fields.Add("overrideSorting", OverrideSorting);
    fields.Add("layer", Layer);
    fields.Add("order", Order);
}

void Canvas::OnCreate() {
    if (FillsScreen) {
        Node().SizeDelta = CANVAS_SIZE;
        // Puts the lower left corner at the origin: a pivot of 0.5 gives half the canvas size.
        Node().Position = CANVAS_SIZE * Node().Pivot;
    }
}

const Drawable* Canvas::Present(DrawState& state) const {
    // IsUi still being off marks a root canvas, so this test must come before the flag is set
    // below.
    if (OverrideSorting || !state.IsUi) {
        state.GroupOrder = {Layer, Order};
        state.Clip = DrawState{}.Clip;
    }
    if (!state.IsUi) {
        state.IsUi = true;
        state.Transform = Node().WorldTransform();
    }
    return nullptr;
}

void CanvasGroup::Bind(Fields& fields) {
    fields.Add("alpha", Alpha);
    fields.Add("interactable", Interactable);
    fields.Add("blocksRaycasts", BlocksRaycasts);
}

const Drawable* CanvasGroup::Present(DrawState& state) const {
    state.Alpha *= Alpha;
    // Only ever clears the flag, so a group cannot give back touches that one above has blocked.
    state.BlocksTouches &= BlocksRaycasts;
    return nullptr;
}

void RectMask::Bind(Fields& fields) {
    fields.Add("padding", Padding);
}

const Drawable* RectMask::Present(DrawState& state) const {
    const Rect inner{state.Rect.Min + Vec2{Padding.x, Padding.y}, state.Rect.Max - Vec2{Padding.z, Padding.w}};
    // Intersecting means a nested mask can narrow the clip but not widen it.
    state.Clip = state.Clip.Intersection(state.Transform.Bounds(inner));
    return nullptr;
}

}  // namespace Engine
