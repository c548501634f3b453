#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Control.h"

namespace Engine {

/// An on/off control that flips when it is tapped.
class Toggle final : public Control {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent&) override { SetOn(!_on); }

    bool IsOn() const { return _on; }
    /// Raises OnValueChanged when the value differs.
    void SetOn(bool on);

    Event<bool> OnValueChanged;

private:
    void OnCreate() override;

    bool _on = false;
    /// Shown while the toggle is on.
    Ref<SceneObject> checkmark;
};

}  // namespace Engine
