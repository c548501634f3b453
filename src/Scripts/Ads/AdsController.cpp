/*
 * Passes a request for a rewarded ad to the mediation controller and turns its result into a yes
 * or no for the caller. InitData must run first, since it creates the controller that showing an
 * ad and asking for readiness both rely on.
 */
#include "Scripts/Ads/AdsController.h"

#include "Engine/Core/Names.h"
#include "Scripts/Ads/MaxMediationController.h"
#include "Scripts/Localize/LocalizeConstant.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"

namespace Ads {

AdsController::AdsController() = default;
AdsController::~AdsController() = default;

void AdsController::InitData() {
    _maxMediationController = std::make_unique<MaxMediationController>();
    _maxMediationController->InitData();
}

void AdsController::ShowAd(std::function<void(bool)> callback, AdPlacementType placement,
                           const std::string& placementParam) {
    // The two parts are joined without a separator: x2_speed with the parameter "3" becomes
    // x2_speed3.
    const std::string placementId = Engine::EnumName(placement) + placementParam;
    const auto answer = [callback = std::move(callback), placementId](ShowAdResult result) {
        if (result == ShowAdResult::Finished) {
            MessageExtension::Pub(MessagePubSub::MessageId::watch_ads_succeed, placementId);
        }
        if (callback) {
            callback(result == ShowAdResult::Finished);
        }
    };
    if (IsHaveVideoRewardedAds()) {
        _maxMediationController->ShowRewardedAd(placementId, answer);
    } else {
        // Without a ready ad the callback gets false before ShowAd returns, so callers must cope
        // with an immediate answer.
        UIService::ShowToastNotification(LocalizeService::GetLocalizedString(LocalizeConstant::AD_NOT_AVAILABLE));
        answer(ShowAdResult::Failed);
    }
}

bool AdsController::IsHaveVideoRewardedAds() const {
    return _maxMediationController->IsHaveRewardedAd();
}

void AdsController::ShowMaxDebugger() {
    _maxMediationController->ShowMediationDebugger();
}

}  // namespace Ads
