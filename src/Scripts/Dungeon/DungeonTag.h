#pragma once

/// The cloud's names for the fields of the dungeon progress.
namespace DungeonTag {

inline constexpr const char* TIME_REFRESH_NEW_DAY = "time_refresh_new_day";
inline constexpr const char* DAYS_GIVEN = "days_given";
inline constexpr const char* DUNGEONS = "dungeons";
inline constexpr const char* DUNGEON_TYPE = "dungeon_type";
inline constexpr const char* LEVEL_REACHED = "level_reached";
inline constexpr const char* LEVEL_SELECTED = "level_selected";
inline constexpr const char* WATCHED_ADS_NUMBER = "watch_ads_number";

}  // namespace DungeonTag
