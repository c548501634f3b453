/*
 * Hands the typed text to GiftCodeService on a click and shows the result code when it is not
 * SUCCESS.
 */
#include "Scripts/GiftCode/GiftCodeUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextInput.h"
#include "Scripts/GiftCode/GiftCodeService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"

namespace GiftCode {

void GiftCodeUI::Bind(Engine::Fields& fields) {
    fields.Add("giftCodeInput", giftCodeInput);
    fields.Add("claimBtn", claimBtn);
}

void GiftCodeUI::OnCreate() {
    // Needs claimBtn, so Bind must have run first.
    claimBtn->OnClick.Add(this, &GiftCodeUI::OnClickClaimGiftCode);
}

void GiftCodeUI::OnClickClaimGiftCode() {
    const int code = PlayerService::GiftCodeService().OnClaimGiftCode(giftCodeInput->Value()).LogicCode;
    // Success shows nothing here, because the service has already shown its own toast.
    if (code != Base::LogicCode::SUCCESS) {
        UIService::ShowLogicCode(code);
    }
}

}  // namespace GiftCode
