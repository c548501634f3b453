/*
 * Drives the mediation service through its events. A successful start subscribes to the
 * rewarded-ad events and loads the first ad. From then on, hiding an ad or failing to display one
 * loads the next, and a failed load is tried again after a growing wait. ShowRewardedAd stores a
 * single handler, and the first event that brings a result takes it out and calls it.
 */
#include "Scripts/Ads/MaxMediationController.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Platform/Deployment.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/MyFirebase/FirebaseService.h"
#include "Scripts/MyFirebase/RemoteConfig/MyFirebaseRemoteConfig.h"
#include "Scripts/MyFirebase/RemoteConfig/RemoteConfigParam.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tracking/Appsflyer/AppsflyerAdsTracker.h"
#include "Scripts/Tracking/Appsflyer/AppsflyerConnectorAdsTracker.h"
#include "Scripts/Tracking/Firebase/FirebaseAdsTracker.h"

#include <algorithm>
#include <utility>

namespace Ads {
namespace {

constexpr const char* BANNER_KEY = "";
constexpr Engine::Color BANNER_BACKGROUND{0x1D / 255.0f, 0x24 / 255.0f, 0x29 / 255.0f};
/// The wait before another load doubles with each failure, up to two to this power in seconds.
constexpr int LONGEST_RETRY_EXPONENT = 6;

const std::string& RewardedKey() {
    return Platform::Deployment::Get().RewardedAdUnitId;
}

}  // namespace

MaxMediationController::MaxMediationController() : _service(Singleton::Of<Platform::AdMediation>()) {
    // Subscribed before InitData can start the service, so the outcome of the start is not missed.
    _service->Initialized.Add(this, &MaxMediationController::OnSdkInitialized);
}

void MaxMediationController::InitData() {
    // A value means that a start is under way or done. A failed start clears it, so InitData can
    // then be called again.
    if (_isInitialized.has_value()) {
        return;
    }
    // Set before the call, so that an outcome reported from within Initialize is not overwritten.
    _isInitialized = false;
    Engine::Log::Info("[MAX MEDIATION] Initializing");
    _service->Initialize(Platform::Deployment::Get().AdSdkKey, "USER_ID");
}

void MaxMediationController::OnSdkInitialized(bool succeeded) {
    if (!succeeded) {
        Engine::Log::Error("[MAX MEDIATION] Initialize failed!");
        _isInitialized.reset();
        return;
    }
    _isInitialized = true;
    Engine::Log::Info("[MAX MEDIATION] Finish initialized!");
    InitializeRewardedAds();
}

void MaxMediationController::InitializeRewardedAds() {
    // These subscriptions are added without removing earlier ones, so this method must run only
    // once per controller. A successful load resets the count, and the next failure waits 2
    // seconds again.
    _service->Loaded.Add(this, [this] { _retryAttempt = 0; });
    _service->LoadFailed.Add(this, [this] { RetryLoad().Forget(); });
    _service->RevenuePaid.Add(this, &MaxMediationController::OnRevenuePaid);
    _service->Hidden.Add(this, &MaxMediationController::LoadRewardedAd);
    _service->DisplayFailed.Add(this, &MaxMediationController::OnDisplayFailed);
    _service->RewardReceived.Add(this, &MaxMediationController::OnRewardReceived);
    LoadRewardedAd();
}

void MaxMediationController::InitializeBannerAds() {
    const auto* remoteConfig = Singleton::Of<MyFirebase::FirebaseService>().RemoteConfig();
    if (remoteConfig && remoteConfig->GetBoolValue(RemoteConfigParam::ON_OFF_BANNER)) {
        // Removing first keeps a repeated call from reporting the same revenue twice.
        _service->BannerRevenuePaid.Remove(this);
        _service->BannerRevenuePaid.Add(this, &MaxMediationController::OnRevenuePaid);
        _service->ShowBanner(BANNER_KEY, BANNER_BACKGROUND);
    }
}

void MaxMediationController::LoadRewardedAd() {
    _service->LoadRewardedAd(RewardedKey());
}

Engine::Task<> MaxMediationController::RetryLoad() {
    ++_retryAttempt;
    // The count is already raised here, so the waits are 2, 4, 8, 16 and 32 seconds, then 64 from
    // the sixth failure in a row. The cap also keeps the shift within the range of int.
    co_await Engine::Delay(static_cast<float>(1 << std::min(_retryAttempt, LONGEST_RETRY_EXPONENT)));
    LoadRewardedAd();
}

bool MaxMediationController::IsHaveRewardedAd() const {
    return _service->IsRewardedAdReady(RewardedKey());
}

void MaxMediationController::ShowRewardedAd(std::string placementId, ResultHandler handler) {
    // An ad that was closed early leaves its handler behind; overwriting it keeps this ad from
    // answering the old request.
    _rewardedAdAction = std::move(handler);
    if (IsHaveRewardedAd()) {
        _service->ShowRewardedAd(RewardedKey(), std::move(placementId));
    }
}

void MaxMediationController::Answer(ShowAdResult result) {
    // The handler is taken out before it runs. It can therefore ask for another ad without its new
    // handler being cleared, and a second event finds nothing to call.
    if (const ResultHandler handler = std::exchange(_rewardedAdAction, nullptr)) {
        Engine::Log::Guard([&] { handler(result); });
    }
}

void MaxMediationController::OnDisplayFailed() {
    Answer(ShowAdResult::Failed);
    LoadRewardedAd();
}

void MaxMediationController::OnRewardReceived() {
    // The handler runs before the ad is counted, so a reward callback that reads the total sees it
    // without this ad.
    Answer(ShowAdResult::Finished);
    AdsService& ads = PlayerService::AdsService();
    ads.OnIncrementAdRewardedShowNumber();
    Singleton::Of<Tracking::AppsflyerAdsTracker>().LogTimeAdsComplete(ads.GetTotalAdsWatched());
}

// Revenue has its own event, so it is reported whether or not the reward was earned.
void MaxMediationController::OnRevenuePaid(const Platform::AdInfo& adInfo) {
    Singleton::Of<Tracking::FirebaseAdsTracker>().LogAdImpression(&adInfo);
    Singleton::Of<Tracking::AppsflyerAdsTracker>().LogAdsComplete(adInfo, Engine::EnumName(AdType::reward_ads));
    Singleton::Of<Tracking::AppsflyerConnectorAdsTracker>().LogAdsRevenue(adInfo);
}

void MaxMediationController::ShowMediationDebugger() {
    _service->ShowMediationDebugger();
}

void MaxMediationController::SetUserConsent(bool consent) {
    _service->SetHasUserConsent(consent);
}

}  // namespace Ads
