#pragma once

namespace Ads {

/// What a rewarded ad is watched for. The member's name goes to the ad service.
enum class AdPlacementType {
    campaign_x2_reward,
    food_start_bonus,
    x2_speed,
    booster,
    dungeon_key,
    shop_gem_free,
    daily_quest,
    spawn_pet,
};

}  // namespace Ads
