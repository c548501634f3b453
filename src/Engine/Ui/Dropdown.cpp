/*
 * Shows the chosen option in a label and opens a list of rows on a click. Rows exist only while
 * the list is open: OnPointerClick clones them from optionSample, and Close destroys them.
 * Choosing a row closes the list, then goes through SetValue, which updates the label and raises
 * OnValueChanged.
 */
#include "Engine/Ui/Dropdown.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Engine {

void Dropdown::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Add("label", label);
    fields.Add("list", list);
    fields.Add("optionSample", optionSample);
    fields.AddOptional("dismissBtn", dismissBtn);
    fields.Add("options", _options);
}

void Dropdown::OnCreate() {
    if (dismissBtn) {
        dismissBtn->OnClick.Add(this, &Dropdown::Close);
    }
    label->SetText(SelectedText());
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open rows carry indices into the old options, so they must go first. The value then returns
    // to 0 without raising OnValueChanged.
    Close();
    _options = std::move(options);
    _value = 0;
    label->SetText(SelectedText());
}

void Dropdown::SetValue(int index) {
    // An index out of range or already chosen is ignored, so picking the current row raises no
    // event.
    if (index != _value && index >= 0 && index < std::ssize(_options)) {
        _value = index;
        label->SetText(SelectedText());
        OnValueChanged.Invoke(index);
    }
}

std::string Dropdown::SelectedText() const {
    return _options.empty() ? "" : _options[_value];
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (list->IsActiveSelf()) {
        Close();
        return;
    }
    for (int index = 0; index < std::ssize(_options); ++index) {
        Button& row = App().Scene().Instantiate(*optionSample, optionSample->Node().Parent());
        row.Node().Name = "option_" + _options[index];
        row.Node().SetActive(true);
        row.Node().GetComponentInChildren<Text>(true)->SetText(_options[index]);
        row.OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        _rows.emplace_back(row.Node());
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    list->SetActive(false);
    // Empties _rows before any row is touched, so a nested Close would find none left to destroy.
    for (const auto& row : std::exchange(_rows, {})) {
        row->SetActive(false);
        row->Destroy();
    }
}

}  // namespace Engine
