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

    Ref<Text> label;
    /// Shown while the input is empty and idle.
    Ref<SceneObject> placeholder;
    /// In bytes.
    int _maxLength = 40;
    std::string _value;
};

}  // namespace Engine
