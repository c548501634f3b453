#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Control.h"

#include <string>

namespace Engine {

class Text;

enum class Key { backspace, enter, paste };

/// A line of text that takes the keyboard when it is tapped.
class TextInput final : public Control {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::string& Value() const { return _value; }
    void SetText(std::string text);

    void OnText(std::string_view typed);
    void OnKey(Key key);

    Event<const std::string&> OnValueChanged;

private:
    void Update() override;
    /// Whether the font can draw it and it is no character that steers text unseen.
    static bool IsTypable(char32_t character);
    /// The end of the value that fits in the label beside the caret, so that what is being typed stays in view.
    std::string FittingEnd() const;

    Ref<Text> label;
    /// Shown while the input is empty and idle.
    Ref<SceneObject> placeholder;
    /// In bytes.
    int _maxLength = 40;
    std::string _value;
    /// What the label shows of the value, and the value and label size that it was cut for.
    std::string _shown;
    std::string _shownFrom;
    Vec2 _shownIn{0};
};

}  // namespace Engine
