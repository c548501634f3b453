/*
 * Multiplies the incoming alpha by DisabledAlpha while the button's own flag is off, so fades from
 * above still count.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

void Button::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Add("disabledAlpha", DisabledAlpha);
}

const Drawable* Button::Present(DrawState& state) const {
    state.Alpha *= Interactable ? 1 : DisabledAlpha;
    return nullptr;
}

}  // namespace Engine
