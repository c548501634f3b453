/*
 * Adds a caption to the cost button and leaves the price, its colour and the plate to ButtonCost.
 */
#include "Scripts/UI/Buttons/ButtonCostWithTitle.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"

namespace UI {

void ButtonCostWithTitle::Bind(Engine::Fields& fields) {
    // Without the base call the icon, price text and colours would not be bound.
    ButtonCost::Bind(fields);
    fields.Add("titleTxt", titleTxt);
}

void ButtonCostWithTitle::SetTitle(std::string title) {
    titleTxt->SetText(std::move(title));
}

}  // namespace UI
