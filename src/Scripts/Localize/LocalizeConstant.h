/*
 * Names shared texts by key, so that a feature can pass a constant to LocalizeService.
 * LocalizeService looks a key up exactly as it gets it, and puts its arguments into the text it
 * finds, not into the key. A key with a placeholder therefore has to be formatted by the caller
 * first.
 */
#pragma once

/// The keys of the texts that several features share. A key with "{0}" is filled with a number before the lookup.
namespace LocalizeConstant {

// Formatted with 5, this becomes "logic_code_5".
inline constexpr const char* LOGIC_CODE = "logic_code_{0}";
inline constexpr const char* WIN = "win";
inline constexpr const char* LOSE = "lose";
inline constexpr const char* NOTICE = "notice";
inline constexpr const char* CONFIRM = "confirm";
inline constexpr const char* CANCEL = "cancel";
inline constexpr const char* OK = "ok";
inline constexpr const char* AGE_NAME = "age_name_{0}";
// The number goes in the middle: 7 gives "character_7_name".
inline constexpr const char* CHARACTER_NAME = "character_{0}_name";
inline constexpr const char* AD_NOT_AVAILABLE = "ad_not_available";
inline constexpr const char* X_DAY = "x_day";
inline constexpr const char* INCREASE = "increase";
inline constexpr const char* DECREASE = "decrease";
inline constexpr const char* LEVEL = "level";
inline constexpr const char* MAX = "max";
// The quest bar sets the quest's id after this text with a space between, so a text "Quest" and id
// 12 read "Quest 12".
inline constexpr const char* QUEST = "quest";
// The x is a plain letter of the key, not a placeholder, so the key is looked up as it stands.
inline constexpr const char* UNLOCK_AT_QUEST = "unlock_at_quest_x";
inline constexpr const char* UNLOCK_AT_AGE = "unlock_at_age_x";
inline constexpr const char* MINUTES = "minutes";
inline constexpr const char* AUTO_BOOSTER = "auto_booster";
inline constexpr const char* DAILY_LIMIT = "daily_limit";
inline constexpr const char* X2_SPEED_PERMANENT = "x2_speed_permanent";
inline constexpr const char* SURE_TO_SELECT_DATA_LOCAL = "sure_to_select_data_local";
inline constexpr const char* SURE_TO_SELECT_DATA_CLOUD = "sure_to_select_data_cloud";
inline constexpr const char* LAST_SAVE = "last_save";
inline constexpr const char* DATA_SAVED = "data_saved";
inline constexpr const char* CONNECTED = "connected";
inline constexpr const char* COPY_TO_CLIPBOARD = "copy_to_clipboard";
inline constexpr const char* REMOVE_ADS = "remove_ads";
inline constexpr const char* RECEIVED = "received";
inline constexpr const char* IN_PROGRESS = "in_progress";
inline constexpr const char* IN_COOLDOWN = "in_cooldown";
inline constexpr const char* LV_X = "lv_x";
inline constexpr const char* WAVE_X = "wave_x";
inline constexpr const char* NEW_BEST_WAVE = "new_best_wave";
inline constexpr const char* BEST_WAVE = "best_wave";
inline constexpr const char* FIGHT = "fight";

}  // namespace LocalizeConstant
