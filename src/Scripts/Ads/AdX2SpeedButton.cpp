/*
 * Switches the speed control between an offer, a countdown and an owned badge, according to what
 * AdsService holds. ReloadData runs on enabling and on each ads_x2_speed_change message, and it
 * alone registers for real-time ticks. The countdown on screen is a local copy that is never
 * written back to the saved time. Disabling, a finished campaign game and each reload end the
 * registration.
 */
#include "Scripts/Ads/AdX2SpeedButton.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/TimeManager/TimeExtension.h"
#include "common/SingleBehaviour.h"

namespace Ads {

void AdX2SpeedButton::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("buttonAd", buttonAd);
    fields.Add("x2RunningObj", x2RunningObj);
    fields.Add("x2RemainTimeTxt", x2RemainTimeTxt);
    fields.Add("x2SpeedPermanentObj", x2SpeedPermanentObj);
}

void AdX2SpeedButton::OnCreate() {
    using MessagePubSub::MessageId;
    buttonAd->OnClick.Add(this, [] { UIService::OpenModal(UI::ModalType::modal_suggest_x2_permanent); });
    MessageExtension::Sub(this, MessageId::ads_x2_speed_change, &AdX2SpeedButton::ReloadData);
    MessageExtension::Sub(this, MessageId::campaign_finish_game, &AdX2SpeedButton::StopCounting);
}

void AdX2SpeedButton::OnEnable() {
    ReloadData();
}

void AdX2SpeedButton::OnDisable() {
    if (!Engine::App().IsQuitting()) {
        StopCounting();
    }
}

void AdX2SpeedButton::ReloadData() {
    // Dropping the registration first keeps a repeated reload from adding a second one, and leaves
    // none behind when there is nothing left to count.
    StopCounting();
    const AdsService& ads = PlayerService::AdsService();
    const bool isPermanent = ads.X2SpeedPermanentActive();
    // Ownership wins over time left: with 40 seconds remaining and the permanent speed owned, only
    // the badge shows.
    const bool isRunning = !isPermanent && ads.GetRemainX2SpeedTime() > 0;
    x2SpeedPermanentObj->SetActive(isPermanent);
    x2RunningObj->SetActive(isRunning);
    buttonAd->Node().SetActive(!isPermanent && !isRunning);
    if (!isRunning) {
        return;
    }
    _remainTime = TimeExtension::FromSeconds(ads.GetRemainX2SpeedTime());
    x2RemainTimeTxt->SetText(TimeExtension::ToStringForDisplay(_remainTime));
    // A hidden button hears the bus too, and has nothing to show. In the menu the time waits for the next battle.
    if (IsActiveAndEnabled() &&
        Singleton::Of<Gameplay::GameplayController>().CurrentMode() != Gameplay::GameplayMode::none) {
        SingleBehaviour::Of<TimeManager::TimeUpdateService>().RegisterUpdateRealTime(this);
    }
}

void AdX2SpeedButton::UpdateRealTime(float dt) {
    // At a time scale of 0 the countdown keeps its value, although ticks may still arrive.
    if (Engine::App().Time().TimeScale <= 0) {
        return;
    }
    _remainTime -= TimeExtension::FromSeconds(dt);
    x2RemainTimeTxt->SetText(TimeExtension::ToStringForDisplay(_remainTime));
}

void AdX2SpeedButton::StopCounting() {
    SingleBehaviour::Of<TimeManager::TimeUpdateService>().RemoveUpdateRealTime(this);
}

}  // namespace Ads
