#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

struct PointerEvent {
    /// On the canvas.
    Vec2 Position;
    Vec2 PressPosition;
};

/// A component that reacts to the finger. A touch goes to the nearest control at or above the image that it hits.
class Control : public Component {
public:
    void Bind(Fields& fields) override;

    /// False also while a canvas group above forbids it.
    bool IsInteractable() const;
    /// True while the finger is down on an interactable control and has not left it.
    bool IsPressed() const { return _held && _inside && IsInteractable(); }

    // An override calls the base's first.
    virtual void OnPointerDown(const PointerEvent& event);
    virtual void OnPointerUp(const PointerEvent& event);
    virtual void OnPointerEnter(const PointerEvent& event);
    virtual void OnPointerExit(const PointerEvent& event);
    /// After OnPointerUp, when the finger is lifted over the interactable control that it went down on.
    virtual void OnPointerClick(const PointerEvent&) {}

    bool Interactable = true;

protected:
    void OnDisable() override { _held = false; }

private:
    bool _held = false;
    bool _inside = false;
};

}  // namespace Engine
