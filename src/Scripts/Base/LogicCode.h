#pragma once

/// Why an action of the player did or did not go through. The text "logic_code_<value>" explains each to the player.
namespace Base::LogicCode {

inline constexpr int SUCCESS = 0;
inline constexpr int FAILED = 1;
inline constexpr int NEED_CONNECT_INTERNET = 2;

inline constexpr int INVALID_INPUT_DATA = 5;
inline constexpr int NOT_ENOUGH_RESOURCES = 6;

inline constexpr int CAMPAIGN_MAX_AGE = 10;
inline constexpr int CAMPAIGN_CHARACTER_ALREADY_UNLOCKED = 11;

inline constexpr int ITEM_NOT_OWNED = 15;
inline constexpr int ITEM_ALREADY_MAX_LEVEL = 16;
inline constexpr int ITEM_SUMMON_NOT_HAVE_DATA = 17;

inline constexpr int DUNGEON_WATCHED_AD_REACHED_LIMIT = 20;

inline constexpr int MAIN_QUEST_REACHED_MAX_LEVEL = 25;
inline constexpr int MAIN_QUEST_ALREADY_CLAIMED = 26;
inline constexpr int MAIN_QUEST_IS_NOT_FINISHED_YET = 27;
inline constexpr int MAIN_QUEST_NOT_HAVE_DATA = 28;
inline constexpr int MAIN_QUEST_LOOP_NOT_HAVE_YET = 29;

inline constexpr int SHOP_GEM_FREE_WATCH_AD_REACHED_LIMIT = 35;
inline constexpr int SHOP_NOT_HAVE_FREE_GEM_DATA = 36;
inline constexpr int SHOP_FIRST_PURCHASED_ALREADY_RECEIVED = 37;
inline constexpr int SHOP_NOT_PURCHASED_ANY_PRODUCT = 38;
inline constexpr int SHOP_SPECIAL_PACK_NOT_ON_SALE = 39;

inline constexpr int GIFT_CODE_IS_EMPTY = 40;
inline constexpr int GIFT_CODE_NOT_HAVE = 41;

inline constexpr int BOOSTER_IS_IN_USE_TIME = 45;
inline constexpr int BOOSTER_GEM_TOTAL_NOT_HAVE_TO_CLAIM = 46;

inline constexpr int ACCOUNT_ALREADY_CONNECTED = 50;
/// Opens the data-conflict dialog instead of a toast.
inline constexpr int ACCOUNT_HAVE_DATA_CONFLICT = 51;
/// The cloud could not be reached, or what it holds could not be read; nothing has changed.
inline constexpr int CLOUD_SAVE_UNREADABLE = 52;

inline constexpr int DAILY_QUEST_NOT_HAVE_DATA = 55;
inline constexpr int DAILY_QUEST_NOT_CLAIMABLE = 56;

inline constexpr int PET_NOT_OWNED = 60;
inline constexpr int PET_ALREADY_MAX_LEVEL = 61;
inline constexpr int PET_SUMMON_NOT_HAVE_DATA = 62;
inline constexpr int PET_NO_PET_IS_EQUIPPING = 63;

inline constexpr int LOGIN_GOOGLE_FAILED = 1000;
inline constexpr int BINDING_GOOGLE_TO_FIREBASE_FAILED = 1001;

}  // namespace Base::LogicCode
