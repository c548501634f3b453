/*
 * Holds the string keys of the campaign's progress as inline constants, so that all files
 * including them share one definition.
 */
#pragma once

/// The names under which the campaign's progress is known in the cloud and to analytics.
namespace CampaignTag {

// An identifier here can be renamed freely, but a changed string no longer matches what was stored
// or logged under the old one.
inline constexpr const char* CURRENT_TIMELINE = "current_timeline";
inline constexpr const char* CURRENT_AGE = "current_age";
inline constexpr const char* ENEMY_AGE_REACHED = "enemy_age_reached";
inline constexpr const char* ENEMY_AGE_SELECTED = "enemy_age_selected";
inline constexpr const char* FOOD_PRODUCTION_LEVEL = "food_production_level";
inline constexpr const char* TOWER_HEALTH_LEVEL = "tower_health_level";
inline constexpr const char* TIMES_ENTER_CAMPAIGN = "times_enter_campaign";
inline constexpr const char* CHARACTERS_UNLOCKED = "characters_unlocked";
inline constexpr const char* MAX_ENEMY_AGE_REACHED = "max_enemy_age_reached";
inline constexpr const char* BATTLE_COUNT = "battle_count";
inline constexpr const char* BATTLE_COUNT_WITHIN_AGE = "battle_count_within_age";
inline constexpr const char* RETRY_NUMBER = "retry_number";

}  // namespace CampaignTag
