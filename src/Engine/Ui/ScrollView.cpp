/*
 * Moves a content object behind its viewport by changing its Position. All movement passes through
 * ScrollBy, which clamps it, even the zero offset with which Layout pulls content back into range.
 * Drags move the content at once and also gather in _dragged, from which Update derives the speed
 * of the glide after the release.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine {
namespace {
/// The share of its speed that gliding content keeps after a second.
constexpr float GLIDE = 0.05f;
constexpr float RESTING_SPEED = 10;
}  // namespace

void ScrollView::Bind(Fields& fields) {
    fields.Add("content", content);
    fields.AddOptional("viewport", viewport);
    fields.Add("horizontal", Horizontal);
    fields.Add("vertical", Vertical);
}

SceneObject& ScrollView::Viewport() const {
    return viewport ? *viewport : Node();
}

Rect ScrollView::BoundsInViewport(const SceneObject& object) const {
    // Composed below the viewport only, so that it holds while a dialog is still scaled down to nothing.
    Affine transform;
    for (const SceneObject* step = &object; step != &Viewport() && step->Parent(); step = step->Parent()) {
        transform = step->TransformIn(step->Parent()->LocalRect()) * transform;
    }
    return transform.Bounds(object.LocalRect());
}

float ScrollView::NormalizedPosition(int axis) const {
    const Rect view = Viewport().LocalRect();
    const Rect bounds = BoundsInViewport(*content);
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // A view from 0 to 100 over content from -50 to 250 hides 200 and stands at 0.25. With nothing
    // hidden, the answer is 0 for x and 1 for y, the left and top ends.
    return hidden > 0 ? (view.Min[axis] - bounds.Min[axis]) / hidden : static_cast<float>(axis);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    Vec2 offset{0};
    offset[axis] =
        (NormalizedPosition(axis) - position) * (BoundsInViewport(*content).Size() - Viewport().Size())[axis];
    _velocity = {};
    ScrollBy(offset);
}

void ScrollView::ScrollBy(Vec2 offset) {
    const Rect view = Viewport().LocalRect();
    const Rect bounds = BoundsInViewport(*content);
    const Vec2 least = view.Max - bounds.Max;
    const Vec2 most = view.Min - bounds.Min;
    if (Horizontal) {
        // When the content is smaller than the view, least exceeds most and the outer call
        // decides: here it yields most, which joins the left edges, and in the vertical case
        // least, which joins the top ones.
        content->Position.x += std::min(std::max(offset.x, least.x), most.x);
    }
    if (Vertical) {
        content->Position.y += std::max(std::min(offset.y, most.y), least.y);
    }
}

void ScrollView::Reveal(const SceneObject& object) {
    const Rect view = Viewport().LocalRect();
    const Rect bounds = BoundsInViewport(object);
    // A glide left running could carry the object out of sight again.
    _velocity = {};
    ScrollBy(glm::max(view.Min - bounds.Min, 0.0f) + glm::min(view.Max - bounds.Max, 0.0f));
}

bool ScrollView::CanScroll() const {
    const Vec2 hidden = BoundsInViewport(*content).Size() - Viewport().Size();
    return (Horizontal && hidden.x > 1) || (Vertical && hidden.y > 1);
}

void ScrollView::BeginDrag() {
    _dragging = true;
    _velocity = _dragged = {};
}

void ScrollView::Drag(Vec2 offset) {
    _dragged += offset;
    ScrollBy(offset);
}

void ScrollView::Update() {
    const float seconds = App().Time().UnscaledDeltaTime();
    if (_dragging && seconds > 0) {
        // A drag of 30 units in 1/60 of a second is 1800 per second, of which a start from rest
        // takes on 720. A finger held still feeds in zeros, so the speed dies down before the
        // release.
        _velocity = glm::mix(_velocity, std::exchange(_dragged, {}) / seconds, 0.4f);
    } else if (glm::length(_velocity) > RESTING_SPEED) {
        ScrollBy(_velocity * seconds);
        // The power makes the decay independent of the frame rate: two steps of half a second keep
        // as much as one of a whole second.
        _velocity *= std::pow(GLIDE, seconds);
    }
}

}  // namespace Engine
