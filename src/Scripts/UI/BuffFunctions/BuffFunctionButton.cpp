/*
 * Passes a tap to the function its owner installed, along with the tab itself, so that the owner
 * knows which one to highlight.
 */
#include "Scripts/UI/BuffFunctions/BuffFunctionButton.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"

namespace UI {

void BuffFunctionButton::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("clickBtn", clickBtn);
    fields.Add("activeObj", activeObj);
}

void BuffFunctionButton::OnCreate() {
    clickBtn->OnClick.Add(this, &BuffFunctionButton::OnClickBtn);
}

void BuffFunctionButton::InitData(ClickFunction onClickFunction) {
    // Replaces the earlier function, so a second InitData does not make one tap act twice.
    _onClickFunction = std::move(onClickFunction);
}

void BuffFunctionButton::OnClickBtn() {
    // Calling an empty std::function throws, so a tap before InitData is ignored.
    if (_onClickFunction) {
        _onClickFunction(*this);
    }
}

void BuffFunctionButton::SetActive(bool isActive) {
    activeObj->SetActive(isActive);
}

}  // namespace UI
