/*
 * Reports a won stage, with its number passed into the event name's format, if binary search finds
 * it in _stageTarget, which must stay ascending.
 */
#include "Scripts/Tracking/Appsflyer/AppsflyerCampaignTracker.h"

#include "Scripts/Tracking/Appsflyer/Constant/AppsflyerNames.h"
#include "Scripts/Tracking/Tracker.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tracking {

void AppsflyerCampaignTracker::LogWinStage(int stage) {
    if (std::ranges::binary_search(_stageTarget, stage)) {
        LogAttributionEvent(fmt::format(AppsflyerEventName::WIN_STAGE, stage));
    }
}

}  // namespace Tracking
