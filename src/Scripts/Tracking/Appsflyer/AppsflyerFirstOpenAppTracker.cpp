/*
 * Sends the first-open event through LogAttributionEvent, which drops it for cheaters; the caller
 * must decide that this start is the first.
 */
#include "Scripts/Tracking/Appsflyer/AppsflyerFirstOpenAppTracker.h"

#include "Scripts/Tracking/Appsflyer/Constant/AppsflyerNames.h"
#include "Scripts/Tracking/Tracker.h"

namespace Tracking {

void AppsflyerFirstOpenAppTracker::LogFirstOpenApp() {
    LogAttributionEvent(AppsflyerEventName::FIRST_OPEN);
}

}  // namespace Tracking
