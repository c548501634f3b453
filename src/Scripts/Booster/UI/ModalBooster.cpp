/*
 * Shows the gems on hold, lets the player claim them and offers the auto booster pack. Initialize
 * fills both parts when the dialog opens, and a shop purchase runs it again. A
 * booster_trigger_change refreshes only the gem figures and the claim button, because a start can
 * add gems while the dialog is open. All figures are read from BoosterService each time; the
 * dialog keeps no copy.
 */
#include "Scripts/Booster/UI/ModalBooster.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Booster/BoosterService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/BigNumber.h"
#include "Scripts/Shop/UI/PackCards.h"

namespace Booster {

using MessagePubSub::MessageId;

void ModalBooster::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("gemBonusDailyTxt", gemBonusDailyTxt);
    fields.Add("gemBonusTotalHoldingTxt", gemBonusTotalHoldingTxt);
    fields.Add("claimBtn", claimBtn);
    fields.Add("closeBtn", closeBtn);
    fields.Add("autoBoosterElement", autoBoosterElement);
}

// Both steps finish before the return, so the task has nothing left to wait for.
Engine::Task<> ModalBooster::Initialize(Orvane::Args) {
    LoadData();
    LoadShopPack();
    return {};
}

void ModalBooster::LoadShopPack() {
    autoBoosterElement->Suggest(Shop::PackType::auto_booster);
}

void ModalBooster::LoadData() {
    const BoosterService& boosters = PlayerService::BoosterService();
    gemBonusDailyTxt->SetText(fmt::format("{}: {}/{}",
                                          LocalizeService::GetLocalizedString(LocalizeConstant::DAILY_LIMIT),
                                          boosters.GetGemDailyHold(), BoosterConstant::GEM_DAILY_LIMIT));
    // The count passes through a float, which holds whole numbers exactly up to 16,777,216.
    gemBonusTotalHoldingTxt->SetText(
        Resource::BigNumber{Resource::UnitType::normal, static_cast<float>(boosters.GetGemTotalHolding())}
            .GetValueTextInNormal());
    // With nothing on hold the button cannot be pressed.
    claimBtn->Interactable = boosters.GetGemTotalHolding() > 0;
}

void ModalBooster::OnClickClaimBonusGem() {
    // Any code other than zero is a refusal and is shown to the player. On zero the figures are
    // read again, so the total and the button follow the payout.
    if (const int code = PlayerService::BoosterService().OnClaimTotalGemHolding().LogicCode) {
        UIService::ShowLogicCode(code);
    } else {
        LoadData();
    }
}

void ModalBooster::OnclickClose() {
    UIService::CloseModal(Node());
}

void ModalBooster::OnShopPackPurchaseSuccess() {
    // Any pack purchase lands here, so the offer is worked out again along with the gems. The
    // arguments may be empty because Initialize ignores them, and nobody waits for the task.
    Initialize({}).Forget();
}

void ModalBooster::OnCreate() {
    // The base dialog is set up before this class adds its own handlers.
    Modal::OnCreate();
    claimBtn->OnClick.Add(this, &ModalBooster::OnClickClaimBonusGem);
    closeBtn->OnClick.Add(this, &ModalBooster::OnclickClose);
    MessageExtension::Sub(this, MessageId::booster_trigger_change, &ModalBooster::LoadData);
    MessageExtension::Sub(this, MessageId::shop_pack_purchase_success, &ModalBooster::OnShopPackPurchaseSuccess);
}

}  // namespace Booster
