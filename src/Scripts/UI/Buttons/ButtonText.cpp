/*
 * Shows one string on a button; clicks are reached through Button, which looks up the ButtonExtent
 * on the same object.
 */
#include "Scripts/UI/Buttons/ButtonText.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"

namespace UI {

void ButtonText::Bind(Engine::Fields& fields) {
    fields.Add("valueTxt", valueTxt);
}

void ButtonText::InitData(std::string content) {
    valueTxt->SetText(std::move(content));
}

Engine::Ref<ButtonExtent> ButtonText::Button() const {
    return Node().GetComponent<ButtonExtent>();
}

}  // namespace UI
