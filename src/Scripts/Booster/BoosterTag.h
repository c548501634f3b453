/*
 * String constants that the Describe methods of PlayerBooster and PlayerBoosterCollection pass to
 * the archive beside each field's other name. The strings, not the constants' names, reach the
 * archive, so data already stored matches only while they stay unchanged.
 */
#pragma once

/// The cloud's names for the fields of the boosters.
namespace BoosterTag {

inline constexpr const char* BOOSTER_MAP = "booster_map";
inline constexpr const char* UNLOCK_AUTO_BOOSTER = "unlock_auto_booster";
inline constexpr const char* TIME_REFRESH_DAILY = "time_refresh_daily";
inline constexpr const char* DAYS_GIVEN = "days_given";
inline constexpr const char* GEM_DAILY_HOLD = "gem_daily_hold";
inline constexpr const char* GEM_TOTAL_HOLDING = "gem_total_holding";
inline constexpr const char* ID = "id";
inline constexpr const char* LEVEL = "level";
inline constexpr const char* NUMBER_USE_BUFF = "number_user_buff";
inline constexpr const char* REMAIN_TIME_USE = "remain_time_use";
inline constexpr const char* FIRST_TIME_ACTIVE = "first_time_active";

}  // namespace BoosterTag
