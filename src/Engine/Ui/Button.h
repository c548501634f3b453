#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Control.h"

namespace Engine {

/// Raises OnClick when it is tapped. It needs an image on or below its object to be hit.
class Button : public Control {
public:
    void Bind(Fields& fields) override;
    const Drawable* Present(DrawState& state) const override;
    void OnPointerClick(const PointerEvent&) override { OnClick.Invoke(); }

    Event<> OnClick;
    /// How opaque the button is while its own Interactable flag is off.
    float DisabledAlpha = 0.6f;
};

}  // namespace Engine
