/*
 * Ties each saved ad value to its names and checks the numbers. Both names of a field belong to
 * stored data, so changing one would lose touch with what was saved under it.
 */
#include "Scripts/Ads/PlayerAdsCollection.h"

#include <cmath>

/// The names in the cloud document.
namespace AdTag {
constexpr std::string_view REMOVE_ADS_ACTIVE = "remove_ads_active";
constexpr std::string_view X2_SPEED_PERMANENT_ACTIVE = "x2_speed_permanent_active";
constexpr std::string_view X2_SPEED_DURATION = "x2_speed_duration";
constexpr std::string_view NUMBER_ADS_REWARDED_WATCHED = "number_ads_rewarded_watched";
}  // namespace AdTag

namespace Ads {

void PlayerAdsCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("RemoveAdsActive", AdTag::REMOVE_ADS_ACTIVE, RemoveAdsActive);
    archive.Field("X2SpeedPermanentActive", AdTag::X2_SPEED_PERMANENT_ACTIVE, X2SpeedPermanentActive);
    archive.Field("X2SpeedDuration", AdTag::X2_SPEED_DURATION, X2SpeedDuration);
    archive.Field("NumberAdRewardedWatched", AdTag::NUMBER_ADS_REWARDED_WATCHED, NumberAdRewardedWatched);
    // This follows the fields so that it tests the value just read. Zero passes and means that no
    // time is left; a negative value or NaN fails.
    archive.Require(X2SpeedDuration >= 0 && X2SpeedDuration < SaveLoad::LARGEST_COUNT,
                    "the time of double speed is impossible");
    archive.RequireCounts({NumberAdRewardedWatched});
}

}  // namespace Ads
