#pragma once

#include "Scripts/Player/BasePlayerCollection.h"

namespace Ads {

/// What the player has gained from ads, or bought in place of them.
struct PlayerAdsCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    /// Ad buttons grant their reward without an ad.
    bool RemoveAdsActive = false;
    bool X2SpeedPermanentActive = false;
    /// The seconds of double speed that are left from an ad.
    float X2SpeedDuration = 0;
    int NumberAdRewardedWatched = 0;
};

}  // namespace Ads
