#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Control.h"

#include <functional>
#include <string>

namespace Engine {

class Text;

enum class Key { backspace, enter, paste };

/// A line of text that takes the keyboard when it is tapped. It shows its text literally, as typed: nothing in it is
/// read as markup. A character that the font cannot draw, or that its owner does not take, is left out, and the player
/// is told so: by the note under the field when the input has one, else by whoever listens to Input::TextRefused.
class TextInput final : public Control {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::string& Value() const { return _value; }
    void SetText(std::string text);

    void OnText(std::string_view typed);
    void OnKey(Key key);

    Event<const std::string&> OnValueChanged;
    /// What the owner takes besides what the font can draw, such as the characters of an account name; all when empty.
    std::function<bool(char32_t)> Accepts;

private:
    void OnCreate() override;
    void Update() override;
    /// Whether the font can draw it, it is no character that steers text unseen, and the owner takes it.
    bool IsTypable(char32_t character) const;
    void TellRefused();
    /// The end of the value that fits in the label beside the caret, so that what is being typed stays in view.
    std::string FittingEnd() const;

    Ref<Text> label;
    /// Shown while the input is empty and idle.
    Ref<SceneObject> placeholder;
    /// Shown under the field from a refused character until the next change of the text.
    Ref<SceneObject> refusedNote;
    /// In bytes.
    int _maxLength = 40;
    std::string _value;
    /// What the label shows of the value, and the value and label size that it was cut for.
    std::string _shown;
    std::string _shownFrom;
    Vec2 _shownIn{0};
};

}  // namespace Engine
