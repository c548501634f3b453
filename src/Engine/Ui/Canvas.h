#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine {

/// Makes its object and everything below it UI. The root canvas, on a root object, covers the screen; a canvas further
/// down can lift its subtree above or below the rest.
class Canvas final : public Component {
public:
    void Bind(Fields& fields) override;
    const Drawable* Present(DrawState& state) const override;

    /// Gives the object the size and place of the screen when it is created.
    bool FillsScreen = false;
    /// Whether Layer and Order count; they always do for a root canvas. An overriding canvas also escapes all masks.
    bool OverrideSorting = false;
    SortingLayer Layer = SortingLayer::normal;
    int Order = 0;

private:
    void OnCreate() override;
};

/// Fades, locks or lets touches through a whole subtree.
class CanvasGroup final : public Component {
public:
    void Bind(Fields& fields) override;
    const Drawable* Present(DrawState& state) const override;

    float Alpha = 1;
    /// When false the controls below still stop touches, but do not react.
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

/// Cuts off, for drawing and for touches, whatever of its subtree leaves the object's rectangle.
class RectMask final : public Component {
public:
    void Bind(Fields& fields) override;
    const Drawable* Present(DrawState& state) const override;

    /// Left, bottom, right, top; negative values widen the mask.
    Vec4 Padding{0};
};

}  // namespace Engine
