#pragma once

/// The cloud's names for the fields of the daily quests.
namespace DailyQuestTag {

inline constexpr const char* DAILY_QUEST = "daily_quest";
inline constexpr const char* TIME_REFRESH_NEW_DAY = "time_refresh_new_day";
inline constexpr const char* DAYS_GIVEN = "days_given";

}  // namespace DailyQuestTag
