#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Moves a content object, which is larger than its viewport, with drags and the wheel. Content that is smaller stays
/// at the top left. Touches only reach it through an image on or below its object.
class ScrollView final : public Component {
public:
    void Bind(Fields& fields) override;

    /// The masked window onto the content: the "viewport" field, or else the view's own object.
    SceneObject& Viewport() const;
    const Ref<SceneObject>& Content() const { return content; }

    /// Axis 0 runs from 0 at the left end to 1; axis 1 from 0 at the bottom end to 1 at the top.
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    /// Moves the content by that much, as far as it can go.
    void ScrollBy(Vec2 offset);
    /// Scrolls just far enough for a descendant of the content to show whole.
    void Reveal(const SceneObject& object);
    bool CanScroll() const;

    void BeginDrag();
    void Drag(Vec2 offset);
    /// The content glides on at the speed that it had.
    void EndDrag() { _dragging = false; }

    bool Horizontal = false;
    bool Vertical = true;

private:
    void Update() override;
    void Layout() override { ScrollBy(Vec2{0}); }
    Rect BoundsInViewport(const SceneObject& object) const;

    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    bool _dragging = false;
    Vec2 _dragged{0};
    Vec2 _velocity{0};
};

}  // namespace Engine
