/*
 * Turns watched ads and purchases into saved state and into the time scale of a battle. Changes
 * are written to the collection and saved first; those that affect the speed are then announced,
 * so that displays reload from the new values. SetUp loads the config that the bonus and speed
 * methods dereference, so it has to come before them.
 */
#include "Scripts/Ads/AdsService.h"

#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/Initialize.h"
#include "Scripts/Tracking/Firebase/FirebaseAdsTracker.h"
#include "common/SingleBehaviour.h"
#include "common/Singleton.h"

#include <algorithm>

namespace Ads {

using MessagePubSub::MessageId;

void AdsService::SetUp() {
    _adConfigData = LoadResourceService::LoadCsv<AdsConfigData>();
    _adsController.InitData();
    PersistedService::SetUp();
}

int AdsService::GetFoodStartBonusMultiplier() const {
    return _adConfigData->adConfig.foodStartBonus;
}

float AdsService::GetCurrentX2SpeedTimeScale() const {
    // The condition covers both sources, so owning the speed and having ad time left do not stack.
    return X2SpeedPermanentActive() || GetRemainX2SpeedTime() > 0 ? _adConfigData->adConfig.timeSpeedBuff : 1;
}

void AdsService::OnWatchAdsX2SpeedSuccess() {
    // Assigned, not added: with a duration of 300, an ad watched at 100 seconds left gives 300,
    // not 400.
    Collection().X2SpeedDuration = _adConfigData->adConfig.timeSpeedDuration;
    SavePlayerCollection();
    ApplySpeed();
}

void AdsService::UpdateTimeX2SpeedDuration(float dt) {
    if (GetRemainX2SpeedTime() <= 0) {
        return;
    }
    // Clamping gives exactly 0, which the equality test below relies on: 0.5 left minus 2 becomes
    // 0. The speed then ends once, because later calls return at the top.
    Collection().X2SpeedDuration = std::max(GetRemainX2SpeedTime() - dt, 0.0f);
    SavePlayerCollection();
    if (GetRemainX2SpeedTime() == 0) {
        ApplySpeed();
    }
}

// Only a battle that is still being fought runs at the speed-up; outside one the switch into the next battle applies
// it.
void AdsService::ApplySpeed() {
    if (const auto& gameplay = Singleton::Of<Gameplay::GameplayController>();
        Gameplay::IsBattle(gameplay.CurrentMode())) {
        SingleBehaviour::Of<Initialize>().SetTimeScale(gameplay.PlayTimeScale());
    }
    MessageExtension::Pub(MessageId::ads_x2_speed_change);
}

void AdsService::OnIncrementAdRewardedShowNumber() {
    ++Collection().NumberAdRewardedWatched;
    SavePlayerCollection();
    // The count is raised before this, so the logged total includes the current ad.
    Singleton::Of<Tracking::FirebaseAdsTracker>().LogCampaignRewardShow(GetTotalAdsWatched());
}

void AdsService::OnPurchaseX2SpeedPermanent() {
    Collection().X2SpeedPermanentActive = true;
    SavePlayerCollection();
    MessageExtension::Pub(MessageId::ads_x2_speed_change);
}

void AdsService::OnPurchaseRemoveAds() {
    Collection().RemoveAdsActive = true;
    SavePlayerCollection();
}

}  // namespace Ads
