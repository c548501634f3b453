#pragma once

#include "Scripts/Ads/AdsConfigData.h"
#include "Scripts/Ads/AdsController.h"
#include "Scripts/Ads/PlayerAdsCollection.h"
#include "Scripts/Player/PersistedService.h"

namespace Ads {

/// Keeps what ads have given and what replaces them: the double battle speed, the remove-ads flag and the number of ads
/// watched. It starts the ad service when it is set up.
class AdsService final
    : public Player::PersistedService<PlayerAdsCollection, Player::PlayerCollectionName::player_ads> {
public:
    void SetUp() override;

    Ads::AdsController& AdsController() { return _adsController; }

    bool RemoveAdsActive() const { return Collection().RemoveAdsActive; }
    bool X2SpeedPermanentActive() const { return Collection().X2SpeedPermanentActive; }
    int GetTotalAdsWatched() const { return Collection().NumberAdRewardedWatched; }
    /// In seconds.
    float GetRemainX2SpeedTime() const { return Collection().X2SpeedDuration; }
    int GetFoodStartBonusMultiplier() const;
    /// The time scale that a battle runs at.
    float GetCurrentX2SpeedTimeScale() const;

    /// Sets the time left to one ad's worth, and speeds a running battle up at once.
    void OnWatchAdsX2SpeedSuccess();
    /// Uses up `dt` seconds of the double speed, and ends it when none are left. Every battle spends it.
    void UpdateTimeX2SpeedDuration(float dt);
    void OnIncrementAdRewardedShowNumber();
    /// The speed changes with the next battle.
    void OnPurchaseX2SpeedPermanent();
    void OnPurchaseRemoveAds();

private:
    void ApplySpeed();

    Engine::Ref<const AdsConfigData> _adConfigData;
    Ads::AdsController _adsController;
};

}  // namespace Ads
