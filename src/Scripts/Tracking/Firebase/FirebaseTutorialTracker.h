#pragma once

#include <string>

namespace Tracking {

/// Reports the player's way through the tutorials to the analytics.
class FirebaseTutorialTracker {
public:
    void LogTutorial(int tutorialType, int stepId, const std::string& stepName = "");
};

}  // namespace Tracking
