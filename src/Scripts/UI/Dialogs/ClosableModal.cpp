/*
 * Wires a close button into the base dialog; a derived dialog that overrides Bind or OnCreate must
 * call these versions to keep it working.
 */
#include "Scripts/UI/Dialogs/ClosableModal.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Orvane/Service/UIService.h"

namespace UI {

void ClosableModal::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("closeBtn", closeBtn);
}

void ClosableModal::OnCreate() {
    Modal::OnCreate();
    closeBtn->OnClick.Add(this, [this] { UIService::CloseModal(Node()); });
}

}  // namespace UI
