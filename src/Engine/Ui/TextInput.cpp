#include "Engine/Ui/TextInput.h"

#include "Engine/Application.h"
#include "Engine/Core/Devices.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Text.h"

namespace Engine {

void TextInput::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Add("label", label);
    fields.AddOptional("placeholder", placeholder);
    fields.Add("maxLength", _maxLength);
    fields.Add("text", _value);
}

void TextInput::OnPointerClick(const PointerEvent&) {
    App().Input().Focus = this;
}

void TextInput::SetText(std::string text) {
    if (text != _value) {
        _value = std::move(text);
        OnValueChanged.Invoke(_value);
    }
}

void TextInput::OnText(std::string_view typed) {
    std::string text = _value;
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t start = at;
        const char32_t code = NextCharacter(typed, at);
        const bool malformed = code == '?' && typed[start] != '?';
        if (code >= ' ' && !malformed && std::cmp_less_equal(text.size() + at - start, _maxLength)) {
            text += typed.substr(start, at - start);
        }
    }
    SetText(std::move(text));
}

void TextInput::OnKey(Key key) {
    if (key == Key::enter) {
        App().Input().Focus = nullptr;
    } else if (key == Key::paste) {
        OnText(App().Desktop().Clipboard());
    } else {
        std::size_t last = 0;
        for (std::size_t at = 0; at < _value.size(); NextCharacter(_value, at)) {
            last = at;
        }
        SetText(_value.substr(0, last));
    }
}

void TextInput::Update() {
    const bool focused = App().Input().Focus == this;
    const bool caretShows = std::fmod(App().Time().RealTime(), 1.0) < 0.6;
    label->SetText(!focused ? _value : _value + (caretShows ? "|" : "<color=clear>|</color>"));
    if (placeholder) {
        placeholder->SetActive(_value.empty() && !focused);
    }
}

}  // namespace Engine
