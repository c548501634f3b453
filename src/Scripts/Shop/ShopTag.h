/*
 * Gives each field name one inline definition that all including files share; a changed value
 * would no longer match documents stored under the old name.
 */
#pragma once

/// The field names of the shop's cloud document.
namespace ShopTag {

inline constexpr const char* TIME_REFRESH_NEW_DAY = "time_refresh_new_day";
inline constexpr const char* DAYS_GIVEN = "days_given";
inline constexpr const char* GEM_FREE_WATCH_ADS_NUMBER = "gem_free_watch_ads_number";
inline constexpr const char* PACK_BOUGHT = "pack_bought";
inline constexpr const char* FIRST_PURCHASE_RECEIVED = "first_purchase_received";
inline constexpr const char* SPECIAL_PACK_ACTIVATED = "special_pack_activated";
inline constexpr const char* SPECIAL_PACK_ENDED = "special_pack_ended";
inline constexpr const char* LIST_ID_GOLD_BUFF = "list_id_gold_buff";

}  // namespace ShopTag
