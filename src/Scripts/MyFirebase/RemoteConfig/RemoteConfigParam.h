/*
 * Names the remote settings in one place, so that the defaults and the readers use the same
 * spelling. The strings are the contract with the cloud: changing one there or here alone makes
 * the lookup miss the cloud's value, while a constant can be renamed freely.
 */
#pragma once

/// The keys of the remote settings.
namespace RemoteConfigParam {

inline constexpr const char* GAME_VERSION = "game_version";
inline constexpr const char* CAPPING_TIME_INTER = "capping_time_inter";
// The strings write "appopen" as one word, unlike the constant names, so a key can't be derived
// from its constant.
inline constexpr const char* CAPPING_TIME_APP_OPEN = "capping_time_appopen";
inline constexpr const char* AD_ID_APP_OPEN = "ad_id_appopen";
inline constexpr const char* AD_ID_NATIVE = "ad_id_native";
inline constexpr const char* AD_ID_MREC = "ad_id_mrec";
inline constexpr const char* ON_OFF_APP_OPEN = "on_off_appopen";
inline constexpr const char* ON_OFF_BANNER = "on_off_banner";
inline constexpr const char* ON_OFF_NATIVE = "on_off_native";
inline constexpr const char* ON_OFF_MREC = "on_off_mrec";
inline constexpr const char* ON_OFF_INTER = "on_off_inter";
inline constexpr const char* LEVEL_SHOW_RATE = "level_show_rate";
inline constexpr const char* SHOW_RATE_OFF = "show_rate_off";
inline constexpr const char* FIRST_TIME_SHOW_INTER = "first_time_show_inter";
inline constexpr const char* FIRST_TIME_SHOW_APP_OPEN = "first_time_show_appopen";

}  // namespace RemoteConfigParam
