/*
 * Shows the outcome of a battle and pays its gold once. Initialize fills the dialog from its
 * arguments; the close button and a watched ad both lead to OnClickClose, which reports the
 * battle, adds the gold and leaves the mode. The reward is shown by a free coroutine after the
 * dialog has closed.
 */
#include "Scripts/Campaign/UI/ModalCampaignResult.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/ButtonAd.h"
#include "Scripts/Campaign/ManagerModeCampaign.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Resource/ResourceService.h"
#include "common/Singleton.h"

#include <utility>

namespace Campaign {
namespace {

/// No member, because it outlives the dialog that it closes.
Engine::Task<> CloseDialogThenShow(Resource::ResourceItem reward) {
    // A dialog cannot be closed during a transition, and a quick tap can fall into the opening
    // one, so this waits frame by frame.
    while (UIService::IsModalInTransition()) {
        co_await Engine::NextFrame();
    }
    co_await UIService::CloseModalAsync(false);
    // Runs after the close has been awaited, so that the reward does not open beneath or together
    // with this dialog.
    UIService::ShowReward(reward);
}

}  // namespace

void ModalCampaignResult::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("titleWin", titleWin);
    fields.Add("titleLose", titleLose);
    fields.Add("goldEarnTxt", goldEarnTxt);
    fields.Add("adX2Btn", adX2Btn);
    fields.Add("closeBtn", closeBtn);
}

Engine::Task<> ModalCampaignResult::Initialize(Orvane::Args args) {
    _isWin = args.Get<bool>(0);
    _goldEarn = args.Get<Resource::BigNumber>(1);
    // Cleared on each opening, so that a dialog object used again can pay again.
    _isPaid = false;
    titleWin->SetActive(_isWin);
    titleLose->SetActive(!_isWin);
    const std::string gold = _goldEarn.GetValueTextInNormal();
    goldEarnTxt->SetText(gold);
    adX2Btn->InitData("+" + gold);
    // Without gold there is nothing to double, so the ad is not offered.
    adX2Btn->Node().SetActive(_goldEarn.IsGreaterThanZero());
    return {};
}

void ModalCampaignResult::OnCreate() {
    Modal::OnCreate();
    closeBtn->OnClick.Add(this, [this] { OnClickClose(false); });
    adX2Btn->SetOnClickWatchAd([this](bool result) { OnFinishWatchAds(result); },
                               Ads::AdPlacementType::campaign_x2_reward);
}

// An ad that fails leaves the dialog as it was, and the player can still close it for the single
// amount.
void ModalCampaignResult::OnFinishWatchAds(bool result) {
    if (result) {
        // Doubled before OnClickClose, so tracking and payment use the same figure: 120 becomes
        // 240 in both.
        _goldEarn = _goldEarn + _goldEarn;
        OnClickClose(true);
    }
}

void ModalCampaignResult::OnClickClose(bool isWatchAd) {
    // Sets the flag and tests its old value in one step. The dialog stays up while it waits to
    // close, so a second tap or a late ad result can still arrive and must not pay twice.
    if (std::exchange(_isPaid, true)) {
        return;
    }
    SendWinLoseResult(isWatchAd);
    CloseAndShowReward(isWatchAd);
    Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::none).Forget();
}

void ModalCampaignResult::SendWinLoseResult(bool isWatchAd) const {
    using Gameplay::BattleOutcome;
    // The manager is looked up in the scene, so the report goes out before the mode is changed,
    // and is skipped if none is found.
    if (auto* manager = Engine::App().Scene().FindByType<ManagerModeCampaign>()) {
        manager->SendBattleEndTracking(_isWin ? BattleOutcome::won : BattleOutcome::lost, _goldEarn, isWatchAd ? 1 : 0);
    }
}

void ModalCampaignResult::CloseAndShowReward(bool isWatchAd) const {
    using Resource::ResourceFromType;
    const Resource::ResourceItem gold{Money::MoneyType::gold, _goldEarn};
    // The gold is added here and now; the coroutine below merely shows it.
    ResourceService::Add(gold, Resource::EarnSource::campaign, {},
                         isWatchAd ? ResourceFromType::ads : ResourceFromType::normal);
    CloseDialogThenShow(gold).Forget();
}

}  // namespace Campaign
