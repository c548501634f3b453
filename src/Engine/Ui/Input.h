#pragma once

#include "Engine/Render/DrawOrder.h"
#include "Engine/Ui/TextInput.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class ScrollView;

/// Takes the one finger and the keyboard from the host and hands them to the UI at the start of the next frame.
/// Positions are on the canvas.
class Input {
public:
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    /// Positive notches scroll towards the top.
    void Wheel(Vec2 position, float notches);
    void Type(std::string text);
    void Press(Key key);

    /// The object of the topmost image that stops a touch there; null when there is none.
    SceneObject* HitTest(Vec2 position);
    /// The control that a touch there would go to.
    Control* ControlAt(Vec2 position);

    void Dispatch();

    /// The input that receives the keyboard.
    Ref<TextInput> Focus;
    /// A text input without a note of its own left out a character that was typed or pasted into it.
    Event<> TextRefused;

private:
    void HandleDown(Vec2 position);
    void HandleMove(Vec2 position);
    void HandleUp(Vec2 position);
    TextInput* Listening() const;

    std::vector<std::function<void()>> _pending;
    DrawOrder _order;
    PointerEvent _pointer{};
    Ref<Control> _pressed;
    Ref<ScrollView> _scroller;
    bool _inside = false;
    bool _dragging = false;
};

}  // namespace Engine
