/*
 * Gives the keys under which tutorial progress is stored. Data saved under one spelling is not
 * found under another, so changing a value loses that field for existing players.
 */
#pragma once

/// The cloud's names for the fields of the tutorials' progress.
namespace TutorialTag {

inline constexpr const char* TUTORIALS = "tutorials";
// This and the next three belong to each tutorial's own record; the flags from DIALOG_TUT on
// belong to the whole collection.
inline constexpr const char* TUTORIAL_FEATURE_TYPE = "tutorial_feature_type";
inline constexpr const char* STEP = "step";
inline constexpr const char* TUTORIAL_STATE = "tutorial_state";
inline constexpr const char* LOG_TRACKING = "log_tracking";
inline constexpr const char* DIALOG_TUT = "dialog_tut";
inline constexpr const char* SPAWN_CHARACTER_TUT = "spawn_character_tut";
inline constexpr const char* FIRST_TIME_SHOW_FOOD_ADS = "first_time_show_food_ads";
inline constexpr const char* FIRST_TIME_SHOW_PET_ADS = "first_time_show_pet_ads";
inline constexpr const char* FIRST_TIME_SHOW_BOOSTER = "first_time_show_booster";
inline constexpr const char* FIRST_TIME_SHOW_X2_SPEED = "first_time_show_x2_speed";

}  // namespace TutorialTag
