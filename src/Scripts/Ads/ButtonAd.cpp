/*
 * Runs a reward button whose tap goes straight to the callback when IsFree says so, and through
 * AdsController::ShowAd otherwise. The owner must give a callback through SetOnClickWatchAd before
 * the first tap, because an empty one throws when called. While no ad is ready, real-time ticks
 * keep looking for one and stop once it is found.
 */
#include "Scripts/Ads/ButtonAd.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Player/PlayerService.h"
#include "common/SingleBehaviour.h"

namespace Ads {

using TimeManager::TimeUpdateService;

void ButtonAd::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("adButton", adButton);
    fields.Add("loadingAdBtn", loadingAdBtn);
    fields.Add("iconAds", iconAds);
    fields.Add("contentTxt", contentTxt);
}

void ButtonAd::OnCreate() {
    adButton->OnClick.Add(this, &ButtonAd::OnClickWatchAd);
}

void ButtonAd::OnEnable() {
    if (!ReloadData()) {
        SingleBehaviour::Of<TimeUpdateService>().RegisterUpdateRealTime(this);
    }
}

void ButtonAd::OnDisable() {
    if (!Engine::App().IsQuitting()) {
        SingleBehaviour::Of<TimeUpdateService>().RemoveUpdateRealTime(this);
    }
}

void ButtonAd::SetOnClickWatchAd(std::function<void(bool)> callback, AdPlacementType placement) {
    _onWatchAdFinishAction = std::move(callback);
    _adPlacementType = placement;
    // A new callback ends the free state, so SetForceNoAdsThisTime has to be called after this
    // method.
    _isForceNoAds = false;
    iconAds->SetActive(!IsFree());
}

void ButtonAd::SetForceNoAdsThisTime() {
    _isForceNoAds = true;
    ReloadData();
}

void ButtonAd::InitData(std::string text) {
    contentTxt->SetText(std::move(text));
}

void ButtonAd::SetInteractable(bool interactable) {
    adButton->Interactable = interactable;
}

bool ButtonAd::IsFree() const {
    return _isForceNoAds || PlayerService::AdsService().RemoveAdsActive();
}

bool ButtonAd::ReloadData() {
    loadingAdBtn->SetActive(false);
    // The button is shown even without a ready ad; a tap then leads to ShowAd's notice.
    adButton->Node().SetActive(true);
    iconAds->SetActive(!IsFree());
    return PlayerService::AdsService().AdsController().IsHaveVideoRewardedAds();
}

void ButtonAd::UpdateRealTime(float dt) {
    // With the timer at 0 the first tick looks at once; each miss then sets a wait of 5 seconds.
    if (_timer > 0) {
        _timer -= dt;
    } else if (!PlayerService::AdsService().AdsController().IsHaveVideoRewardedAds()) {
        _timer = UPDATE_TIME_TIMER;
    } else if (ReloadData()) {
        SingleBehaviour::Of<TimeUpdateService>().RemoveUpdateRealTime(this);
    }
}

void ButtonAd::OnClickWatchAd() {
    // A copy, because the callback may well set another.
    const auto answer = [life = Life(), callback = _onWatchAdFinishAction](bool earned) {
        // An ad can outlast the button, and the answer is then dropped.
        if (life.IsAlive()) {
            callback(earned);
        }
    };
    if (IsFree()) {
        // A free grant bypasses ShowAd, so it sends no watch_ads_succeed message and does not
        // raise the count of watched ads.
        answer(true);
    } else {
        PlayerService::AdsService().AdsController().ShowAd(answer, _adPlacementType);
    }
}

}  // namespace Ads
