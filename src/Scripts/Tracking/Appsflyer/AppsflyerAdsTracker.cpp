/*
 * Sends attribution events for ads: one with the details of each completed ad passed in, and one
 * for reaching a milestone in the number watched. The two calls are independent, and the caller
 * supplies the count.
 */
#include "Scripts/Tracking/Appsflyer/AppsflyerAdsTracker.h"

#include "Platform/AdMediation.h"
#include "Scripts/Tracking/Appsflyer/Constant/AppsflyerNames.h"
#include "Scripts/Tracking/Tracker.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tracking {

void AppsflyerAdsTracker::LogAdsComplete(const Platform::AdInfo& adInfo, const std::string& adType) {
    LogAttributionEvent(AppsflyerEventName::AD_COMPLETE, {{AppsflyerParam::ADS_TYPE, adType},
                                                          {AppsflyerParam::ADS_NETWORK, adInfo.NetworkName},
                                                          {AppsflyerParam::AD_LOCATION, adInfo.Placement},
                                                          {AppsflyerParam::REVENUE, fmt::to_string(adInfo.Revenue)},
                                                          {AppsflyerParam::CURRENCY, Platform::AdInfo::CURRENCY}});
}

void AppsflyerAdsTracker::LogTimeAdsComplete(int count) {
    // Binary search needs _timeWatchAdsTarget in ascending order, so a new milestone must be put
    // in its place. A count of 5 sends an event, and 4 or 6 sends none.
    if (std::ranges::binary_search(_timeWatchAdsTarget, count)) {
        LogAttributionEvent(fmt::format(AppsflyerEventName::AD_COMPLETE_TIME, count));
    }
}

}  // namespace Tracking
