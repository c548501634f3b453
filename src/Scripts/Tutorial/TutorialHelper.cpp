/*
 * Looks up the class for a sub-step kind or a condition kind taken from the tutorial data. Two
 * lists name the candidate classes, and each lookup compares the kind a class reports with the one
 * asked for.
 */
#include "Scripts/Tutorial/TutorialHelper.h"

#include "Scripts/Tutorial/TutorialUnlockers.h"
#include "Scripts/Tutorial/TutorialUpdaters.h"
#include "Scripts/Utils/ClassHelper.h"

namespace TutorialHelper {
namespace {

using namespace Tutorial;

// The base comes first, then the candidates. A sub-step class left out here is never found, and
// TutorialStepUpdater then logs its kind and skips the row.
auto AllTutorialTypes() {
    return ClassHelper::GetClassesOfType<TutorialUpdater, TutorialEnterCampaignUpdater,
                                         TutorialEnterMainMenuFunctionUpdater, TutorialEnhanceFoodProductionUpdater,
                                         TutorialSummonItemUpdater, TutorialEnterDungeonUpdater,
                                         TutorialUnlockCharacterUpdater, TutorialEnterBuffFunctionUpdater,
                                         TutorialSummonPetUpdater, TutorialEquipPetUpdater>();
}

auto AllTutorialUnlockTypes() {
    return ClassHelper::GetClassesOfType<TutorialUnlocker, TutorialFeatureUnlockedUnlocker,
                                         TutorialMainQuestClaimedUnlocker, TutorialEnoughMoneyUnlocker>();
}

}  // namespace

std::shared_ptr<TutorialUpdater> CreateAndGetTutorialUpdater(TutorialType tutorialType) {
    return ClassHelper::FirstOfKind(AllTutorialTypes(), &TutorialUpdater::TutorialType, tutorialType);
}

std::shared_ptr<TutorialUnlocker> CreateAndGetTutorialUnlocker(TutorialUnlockType tutorialUnlockType) {
    return ClassHelper::FirstOfKind(AllTutorialUnlockTypes(), &TutorialUnlocker::TutorialUnlockType,
                                    tutorialUnlockType);
}

}  // namespace TutorialHelper
