/*
 * Keeps an on/off value and its optional checkmark in step, from creation on.
 */
#include "Engine/Ui/Toggle.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void Toggle::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Add("on", _on);
    fields.AddOptional("checkmark", checkmark);
}

void Toggle::OnCreate() {
    if (checkmark) {
        checkmark->SetActive(_on);
    }
}

void Toggle::SetOn(bool on) {
    // The value is stored before the event, so a listener that asks IsOn gets the new one.
    if (std::exchange(_on, on) != on) {
        if (checkmark) {
            checkmark->SetActive(on);
        }
        OnValueChanged.Invoke(on);
    }
}

}  // namespace Engine
