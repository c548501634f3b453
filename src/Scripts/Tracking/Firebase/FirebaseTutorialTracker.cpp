/*
 * Sends one step of a tutorial as an event through LogAnalyticsEvent. When the caller gives no
 * step name, the parameter is still sent, as empty text.
 */
#include "Scripts/Tracking/Firebase/FirebaseTutorialTracker.h"

#include "Scripts/Tracking/Firebase/Constant/FirebaseNames.h"
#include "Scripts/Tracking/Tracker.h"

namespace Tracking {

void FirebaseTutorialTracker::LogTutorial(int tutorialType, int stepId, const std::string& stepName) {
    LogAnalyticsEvent(FirebaseEventName::TUTORIAL, {{FirebaseParam::TUTORIAL_TYPE, tutorialType},
                                                    {FirebaseParam::STEP_ID, stepId},
                                                    {FirebaseParam::STEP_NAME, stepName}});
}

}  // namespace Tracking
