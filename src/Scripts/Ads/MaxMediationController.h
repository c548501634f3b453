#pragma once

#include "Engine/Async/Task.h"
#include "Platform/AdMediation.h"

#include <functional>
#include <optional>
#include <string>

namespace Ads {

enum class ShowAdResult { Failed, Skipped, Finished };
enum class AdType { interstitial_ads, reward_ads };

/// Talks to the ad service: starts it, keeps one rewarded ad loaded, and passes what happens to it on to the game and
/// the trackers.
class MaxMediationController final : public Engine::Object {
public:
    using ResultHandler = std::function<void(ShowAdResult)>;

    MaxMediationController();

    void InitData();
    bool IsHaveRewardedAd() const;
    /// `handler` is called at most once: not at all when no ad is ready or the player closes it early.
    void ShowRewardedAd(std::string placementId, ResultHandler handler);
    void ShowMediationDebugger();
    void SetUserConsent(bool consent);
    /// Shows a banner if the remote settings allow it. The game does not use one.
    void InitializeBannerAds();

private:
    void OnSdkInitialized(bool succeeded);
    void InitializeRewardedAds();
    void LoadRewardedAd();
    Engine::Task<> RetryLoad();
    void OnDisplayFailed();
    void OnRewardReceived();
    void OnRevenuePaid(const Platform::AdInfo& adInfo);
    void Answer(ShowAdResult result);

    Engine::Ref<Platform::AdMediation> _service;
    /// None before the start and after one that failed, false while it is under way.
    std::optional<bool> _isInitialized;
    int _retryAttempt = 0;
    ResultHandler _rewardedAdAction;
};

}  // namespace Ads
