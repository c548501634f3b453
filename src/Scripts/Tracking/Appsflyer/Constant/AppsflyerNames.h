#pragma once

// The names that the attribution service knows; {0} stands for a number.

namespace AppsflyerEventName {
inline constexpr const char* AD_COMPLETE = "af_ad_complete";
inline constexpr const char* FIRST_OPEN = "af_first_open";
inline constexpr const char* AD_COMPLETE_TIME = "af_ad_complete_{0}_time";
inline constexpr const char* WIN_STAGE = "af_win_stage_{0}";
}  // namespace AppsflyerEventName

namespace AppsflyerParam {
inline constexpr const char* ADS_TYPE = "ads_type";
inline constexpr const char* ADS_NETWORK = "ads_network";
inline constexpr const char* AD_LOCATION = "ad_location";
inline constexpr const char* REVENUE = "revenue";
inline constexpr const char* CURRENCY = "currency";
}  // namespace AppsflyerParam
