/*
 * Holds an edited string and shows as much of its end as fits the label. Typing, pasting and
 * deleting all end in SetText, which tells the listeners of a change; Update then brings the
 * label, caret and placeholder in line. A click claims the keyboard by setting Focus, and the
 * enter key gives it up.
 */
#include "Engine/Ui/TextInput.h"

#include "Engine/Application.h"
#include "Engine/Core/Devices.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Text.h"

namespace Engine {

void TextInput::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Add("label", label);
    fields.AddOptional("placeholder", placeholder);
    fields.AddOptional("refusedNote", refusedNote);
    fields.Add("maxLength", _maxLength);
    fields.Add("text", _value);
}

void TextInput::OnCreate() {
    // Typed characters have to show as they are, not act as markup.
    label->Style.Markup = false;
    if (refusedNote) {
        refusedNote->SetActive(false);
    }
}

void TextInput::OnPointerClick(const PointerEvent&) {
    App().Input().Focus = this;
}

// Neither the length nor the characters are checked here; OnText does that for typed and pasted
// text.
void TextInput::SetText(std::string text) {
    if (text != _value) {
        _value = std::move(text);
        if (refusedNote) {
            refusedNote->SetActive(false);
        }
        OnValueChanged.Invoke(_value);
    }
}

void TextInput::OnText(std::string_view typed) {
    std::string text = _value;
    bool isRefused = false;
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t start = at;
        const char32_t code = NextCharacter(typed, at);
        // A '?' that does not stand in the input itself marks bytes that could not be decoded.
        const bool malformed = code == '?' && typed[start] != '?';
        if (malformed || !IsTypable(code)) {
            isRefused = true;
        } else if (std::cmp_less_equal(text.size() + at - start, _maxLength)) {
            // The limit counts bytes: with 9 of 10 used, a two-byte character is left out, without
            // a refusal, while a one-byte character after it still goes in.
            text += typed.substr(start, at - start);
        }
    }
    // Has to precede TellRefused, because SetText hides the note when the value changes.
    SetText(std::move(text));
    if (isRefused) {
        TellRefused();
    }
}

void TextInput::TellRefused() {
    if (refusedNote) {
        refusedNote->SetActive(true);
    } else {
        App().Input().TextRefused.Invoke();
    }
}

void TextInput::OnKey(Key key) {
    if (key == Key::enter) {
        App().Input().Focus = nullptr;
    } else if (key == Key::paste) {
        OnText(App().Desktop().Clipboard());
    } else {
        std::size_t last = 0;
        // Finds where the last character begins, so that one of several bytes goes as a whole:
        // after a one-byte and a two-byte character, last is 1 and one byte stays. An empty value
        // stays empty.
        for (std::size_t at = 0; at < _value.size(); NextCharacter(_value, at)) {
            last = at;
        }
        SetText(_value.substr(0, last));
    }
}

bool TextInput::IsTypable(char32_t character) const {
    return !IsControlOrFormat(character) && App().Rasterizer().HasGlyph(character) && (!Accepts || Accepts(character));
}

std::string TextInput::FittingEnd() const {
    std::size_t start = 0;
    // The caret is measured even without focus, so that gaining focus does not change what fits.
    while (start < _value.size() && !label->Fits(_value.substr(start) + "|")) {
        NextCharacter(_value, start);
    }
    return _value.substr(start);
}

void TextInput::Update() {
    // FittingEnd lays out the text again for each character it drops, so its result is kept until
    // the value or the label's size changes.
    if (_value != _shownFrom || label->Node().Size() != _shownIn) {
        _shown = FittingEnd();
        _shownFrom = _value;
        _shownIn = label->Node().Size();
    }
    const bool focused = App().Input().Focus == this;
    const bool caretShows = std::fmod(App().Time().RealTime(), 1.0) < 0.6;
    // The caret keeps its place between blinks, so that a text that only just fits does not change its size.
    label->SetText(focused ? _shown + "|" : _shown);
    // The caret is the byte at _shown.size(), so hiding from there on hides nothing else.
    label->HiddenFrom = focused && !caretShows ? _shown.size() : std::string::npos;
    if (placeholder) {
        placeholder->SetActive(_value.empty() && !focused);
    }
}

}  // namespace Engine
