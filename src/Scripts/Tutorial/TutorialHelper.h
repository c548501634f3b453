#pragma once

#include "Scripts/Tutorial/TutorialTypes.h"

#include <memory>

namespace Tutorial {
class TutorialUnlocker;
class TutorialUpdater;
}  // namespace Tutorial

/// Makes the sub-steps and unlock conditions of the tutorials by their kind; null for a kind without a class.
namespace TutorialHelper {

std::shared_ptr<Tutorial::TutorialUpdater> CreateAndGetTutorialUpdater(Tutorial::TutorialType tutorialType);
std::shared_ptr<Tutorial::TutorialUnlocker> CreateAndGetTutorialUnlocker(
    Tutorial::TutorialUnlockType tutorialUnlockType);

}  // namespace TutorialHelper
