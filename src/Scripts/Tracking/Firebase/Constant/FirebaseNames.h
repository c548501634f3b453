/*
 * Holds the fixed texts that the trackers and the analytics share, in three groups: event names,
 * the keys of an event's parameters, and user properties. A tracker takes a name from the first
 * group and pairs keys from the second with values, while FirebaseUserPropertyTracker fills the
 * third. Names with {0} pass through fmt::format before they are sent.
 */
#pragma once

// The names that the analytics know. Reports are built on them, so they never change; {0} stands for a number.

namespace FirebaseEventName {
inline constexpr const char* BATTLE_START = "battle_start";
inline constexpr const char* BATTLE_END = "battle_end";
// Filled with the age that was reached: age 3 gives check_point_3.
inline constexpr const char* CHECK_POINT = "check_point_{0}";
inline constexpr const char* BUTTON_CLICK = "button_click";
inline constexpr const char* TUTORIAL = "tutorial";
inline constexpr const char* EARN_RESOURCE = "earn_resource";
inline constexpr const char* BUY_RESOURCE = "buy_resource";
inline constexpr const char* SPEND_RESOURCE = "spend_resource";
inline constexpr const char* AD_IMPRESSION = "ad_impression";
// Filled with the number of ads watched, and sent for the milestones of FirebaseAdsTracker alone:
// 5 gives campaign_reward_show_5.
inline constexpr const char* CAMPAIGN_REWARD_SHOW = "campaign_reward_show_{0}";
inline constexpr const char* REWARDED_VIDEO_SHOW = "rewarded_video_show";
inline constexpr const char* INTERSTITIAL_SHOW = "interstitial_show";
inline constexpr const char* CAMPAIGN_INTER_SHOW = "campaign_inter_show_{0}";
inline constexpr const char* CAMPAIGN_TOTAL_SHOW = "campaign_total_show_{0}";
}  // namespace FirebaseEventName

namespace FirebaseParam {
inline constexpr const char* BATTLE_TYPE = "battle_type";
inline constexpr const char* STAGE_ID = "stage_id";
// Carries BattleEndMemo::winLoseState, so it has three values and is no plain yes or no.
inline constexpr const char* WIN = "win";
inline constexpr const char* PLAY_TIME = "play_time";
inline constexpr const char* BOSS_REMAINING_HP = "boss_remaining_hp";
inline constexpr const char* FOOD_SPENT = "food_spent";
inline constexpr const char* FOOD_REMAINING = "food_remaining";
inline constexpr const char* COIN_EARN = "coin_earn";
// A flag, 0 or 1, and not an amount of coins; the amount goes under COIN_EARN.
inline constexpr const char* COIN_AD = "coin_ad";
inline constexpr const char* CATEGORY = "category";
inline constexpr const char* NAME = "name";
inline constexpr const char* TUTORIAL_TYPE = "tutorial_type";
inline constexpr const char* STEP_ID = "step_id";
inline constexpr const char* STEP_NAME = "step_name";
// Sent as the number of the ResourceType, so the order of that enum matters to the reports.
inline constexpr const char* ITEM_CATEGORY = "item_category";
inline constexpr const char* ITEM_ID = "item_id";
// The ad's placement in an ad impression, but the name of an earn or spend source in the resource
// events.
inline constexpr const char* SOURCE = "source";
inline constexpr const char* SOURCE_ID = "source_id";
// Also shared: an ad's revenue in one event, the amount of a resource in the others.
inline constexpr const char* VALUE = "value";
inline constexpr const char* REMAINING_VALUE = "remaining_value";
inline constexpr const char* CURRENCY = "currency";
inline constexpr const char* PLACEMENT = "placement";
inline constexpr const char* ITEM_NAME = "item_name";
}  // namespace FirebaseParam

namespace FirebaseUserProperty {
inline constexpr const char* PLAYER_ID = "player_id";
inline constexpr const char* APPSFLYER_ID = "appsflyer_id";
inline constexpr const char* CREATED_TIMESTAMP = "created_timestamp";
inline constexpr const char* ONLINE_TIME = "online_time";
inline constexpr const char* MAX_STAGE = "max_stage";
inline constexpr const char* BATTLE_COUNT = "battle_count";
inline constexpr const char* BATTLE_COUNT_WITHIN_STAGE = "battle_count_within_stage";
inline constexpr const char* EVOLVE_LEVEL = "evolve_level";
inline constexpr const char* FOOD_LEVEL = "food_level";
inline constexpr const char* HEALTH_LEVEL = "health_level";
// 1 when the unit in slot 2 of the current age is unlocked, else 0; ARMY_3 does the same for slot
// 3.
inline constexpr const char* ARMY_2 = "army_2";
inline constexpr const char* ARMY_3 = "army_3";
inline constexpr const char* IAA_COUNT = "iaa_count";
inline constexpr const char* REMAINING_GOLD = "remaining_gold";
inline constexpr const char* REMAINING_GEM = "remaining_gem";
}  // namespace FirebaseUserProperty
