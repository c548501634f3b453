/*
 * Sends a click as one event with two values, the names of its enumerators, so renaming an
 * enumerator in the header changes what the reports receive.
 */
#include "Scripts/Tracking/Firebase/FirebaseButtonClickTracker.h"

#include "Engine/Core/Names.h"
#include "Scripts/Tracking/Firebase/Constant/FirebaseNames.h"
#include "Scripts/Tracking/Tracker.h"

namespace Tracking {

void FirebaseButtonClickTracker::LogButtonClick(ButtonClickCategory category, ButtonClickName name) {
    LogAnalyticsEvent(FirebaseEventName::BUTTON_CLICK, {{FirebaseParam::CATEGORY, Engine::EnumName(category)},
                                                        {FirebaseParam::NAME, Engine::EnumName(name)}});
}

}  // namespace Tracking
