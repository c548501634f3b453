/*
 * Tracks whether the finger is down and inside, from pointer events, and works out on demand
 * whether the control may react.
 */
#include "Engine/Ui/Control.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Canvas.h"

namespace Engine {

void Control::Bind(Fields& fields) {
    fields.Add("interactable", Interactable);
}

bool Control::IsInteractable() const {
    // The walk starts at the control's own object and runs to the root, so one locked group
    // anywhere on the way is enough.
    for (const SceneObject* object = &Node(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && !group->Interactable) {
            return false;
        }
    }
    return Interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
    _held = _inside = true;
}

void Control::OnPointerUp(const PointerEvent&) {
    _held = false;
}

void Control::OnPointerEnter(const PointerEvent&) {
    _inside = true;
}

void Control::OnPointerExit(const PointerEvent&) {
    _inside = false;
}

}  // namespace Engine
