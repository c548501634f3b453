#pragma once

namespace Player {

/// A member's name is that of the collection's save file and of its collection in the cloud.
enum class PlayerCollectionName {
    player_auth,
    player_money,
    player_campaign,
    player_ads,
    player_item,
    player_dungeon,
    player_main_quest,
    player_tutorial,
    player_shop,
    player_setting,
    player_gift_code,
    player_booster,
    player_daily_quest,
    player_pet,
    player_in_app_review,
};

}  // namespace Player
