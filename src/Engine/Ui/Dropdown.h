#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Control.h"

#include <string>
#include <vector>

namespace Engine {

class Button;
class Text;

/// Shows the chosen one of several texts, and a list of all when it is tapped. The rows are named "option_<text>".
class Dropdown final : public Control {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::vector<std::string>& Options() const { return _options; }
    /// Selects the first.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    Event<int> OnValueChanged;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Close();

    Ref<Text> label;
    /// Inactive until the drop-down opens.
    Ref<SceneObject> list;
    /// An inactive row with a Text below it; its copies become its siblings.
    Ref<Button> optionSample;
    /// Lies behind the list and closes it.
    Ref<Button> dismissBtn;

    std::vector<std::string> _options;
    std::vector<Ref<SceneObject>> _rows;
    int _value = 0;
};

}  // namespace Engine
