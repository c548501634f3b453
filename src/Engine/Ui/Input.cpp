/*
 * Queues what the host reports and plays it back in Dispatch, in order of arrival. A press finds
 * the nearest control and the nearest view that can scroll from one hit test; later moves serve
 * one or the other, and a long enough move takes the press from the control for good. A release
 * ends the drag or becomes a click. Text and keys go to Focus, which a press clears and a click on
 * a text input sets.
 */
#include "Engine/Ui/Input.h"

#include "Engine/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/ScrollView.h"

namespace Engine {
namespace {

/// How far the finger may wander, in canvas units, before a press in a scroll view becomes a drag.
constexpr float DRAG_THRESHOLD = 24;
constexpr float WHEEL_STEP = 140;

Control* NearestControl(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (auto* control = object->GetComponent<Control>(); control && control->IsEnabled()) {
            return control;
        }
    }
    return nullptr;
}

// A view with nothing to scroll is passed over, so that a drag inside it can move a view further
// up.
ScrollView* NearestScroller(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (auto* view = object->GetComponent<ScrollView>(); view && view->IsEnabled() && view->CanScroll()) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace

void Input::PointerDown(Vec2 position) {
    _pending.emplace_back([=, this] { HandleDown(position); });
}

void Input::PointerMove(Vec2 position) {
    _pending.emplace_back([=, this] { HandleMove(position); });
}

void Input::PointerUp(Vec2 position) {
    _pending.emplace_back([=, this] { HandleUp(position); });
}

void Input::Wheel(Vec2 position, float notches) {
    _pending.emplace_back([=, this] {
        if (ScrollView* view = NearestScroller(HitTest(position))) {
            // Canvas y points up: one positive notch moves the content down by 140, which shows
            // what lies above. ScrollBy ignores an axis that the view does not scroll.
            view->ScrollBy(Vec2{notches, -notches} * WHEEL_STEP);
        }
    });
}

void Input::Type(std::string text) {
    _pending.emplace_back([this, text = std::move(text)] {
        if (TextInput* input = Listening()) {
            input->OnText(text);
        }
    });
}

void Input::Press(Key key) {
    _pending.emplace_back([=, this] {
        if (TextInput* input = Listening()) {
            input->OnKey(key);
        }
    });
}

TextInput* Input::Listening() const {
    return Focus && Focus->IsActiveAndEnabled() && Focus->IsInteractable() ? Focus.Get() : nullptr;
}

void Input::Dispatch() {
    // The queue is emptied before the loop, so an event queued by a handler waits for the next
    // Dispatch and cannot upset the iteration.
    for (const auto& event : std::exchange(_pending, {})) {
        Log::Guard(event);
    }
}

SceneObject* Input::HitTest(Vec2 position) {
    _order.Collect(App().Scene().Roots(), Vec2{0}, true);
    // Later entries lie on top, so the search runs from the end.
    for (std::size_t i = _order.Count(); i-- > 0;) {
        const Drawable* drawable = _order[i].Drawable;
        const DrawState& state = _order[i].State;
        // Only what shows is touched: a view that waits, unseen, for its art lets touches through to what is shown.
        if (state.Alpha > 0 && state.BlocksTouches && drawable->IsTouchTarget() && state.Clip.Contains(position) &&
            state.Transform.Determinant() != 0 && state.Rect.Contains(state.Transform.Inverse()(position))) {
            return &drawable->Node();
        }
    }
    return nullptr;
}

Control* Input::ControlAt(Vec2 position) {
    return NearestControl(HitTest(position));
}

void Input::HandleDown(Vec2 position) {
    const SceneObject* hit = HitTest(position);
    _pointer = {position, position};
    _pressed = NearestControl(hit);
    _scroller = NearestScroller(hit);
    _inside = true;
    _dragging = false;
    Focus = nullptr;
    if (_pressed) {
        _pressed->OnPointerDown(_pointer);
    }
}

void Input::HandleMove(Vec2 position) {
    const Vec2 offset = position - std::exchange(_pointer.Position, position);
    if (_scroller && !_dragging && glm::distance(position, _pointer.PressPosition) > DRAG_THRESHOLD) {
        _dragging = true;
        _scroller->BeginDrag();
        // With _pressed emptied, the release ends without a click; the control is told of exit and
        // up here instead.
        if (const auto control = std::exchange(_pressed, nullptr)) {
            control->OnPointerExit(_pointer);
            control->OnPointerUp(_pointer);
        }
    }
    if (_scroller && _dragging) {
        // The view follows from here on and does not catch up: moves to 20 and then to 30 units
        // scroll it by 10.
        _scroller->Drag(offset);
    } else if (_pressed && offset != Vec2{0}) {
        const bool inside = _pressed == ControlAt(position);
        if (std::exchange(_inside, inside) != inside) {
            inside ? _pressed->OnPointerEnter(_pointer) : _pressed->OnPointerExit(_pointer);
        }
    }
}

void Input::HandleUp(Vec2 position) {
    // Brings _inside and the drag up to the release position, which may differ from that of the
    // last move.
    HandleMove(position);
    if (const auto scroller = std::exchange(_scroller, nullptr)) {
        scroller->EndDrag();
    }
    const auto control = std::exchange(_pressed, nullptr);
    if (!control || !control->IsActiveAndEnabled()) {
        return;
    }
    // A button shrinks while it is pressed; a finger that has not moved must not slip off its edge for that.
    const SceneObject* hit = HitTest(position);
    // Covered means that neither the finger nor the control's own centre hits it. The centre still
    // does after the control shrinks, but not when something else lies over it.
    const bool covered = control != NearestControl(hit) && control != ControlAt(control->Node().WorldRect().Center());
    const bool tapped = _inside && !covered;
    control->OnPointerUp(_pointer);
    // OnPointerUp runs the control's own code, which may disable it, so its state is read again
    // before the click.
    if (tapped && control && control->IsActiveAndEnabled() && control->IsInteractable()) {
        control->OnPointerClick(_pointer);
    }
}

}  // namespace Engine
