/*
 * Wires the close button that the sale dialogs share and switches the notice that a sale has been
 * taken.
 */
#include "Scripts/Shop/UI/SaleModal.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Orvane/Service/UIService.h"

namespace Shop {

void SaleModal::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("closeBtn", closeBtn);
    fields.AddOptional("takenObj", takenObj);
}

void SaleModal::OnCreate() {
    Modal::OnCreate();
    closeBtn->OnClick.Add(this, &SaleModal::OnClickClose);
}

void SaleModal::ShowTaken(bool taken) {
    // The field is bound as optional, so it is null in a dialog without the notice.
    if (takenObj) {
        takenObj->SetActive(taken);
    }
}

void SaleModal::OnClickClose() {
    UIService::CloseModal(Node(), false);
}

}  // namespace Shop
