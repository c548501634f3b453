#include "Scripts/Tutorial/TutorialHelper.h"

#include "Scripts/Tutorial/TutorialUnlockers.h"
#include "Scripts/Tutorial/TutorialUpdaters.h"
#include "Scripts/Utils/ClassHelper.h"

#include <algorithm>

namespace TutorialHelper {
namespace {

using namespace Tutorial;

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

template <class Base, class Kind>
std::shared_ptr<Base> FirstOfKind(std::vector<std::unique_ptr<Base>> instances, Kind (Base::*kindOf)() const,
                                  Kind kind) {
    const auto found = std::ranges::find(instances, kind, kindOf);
    return found == instances.end() ? nullptr : std::move(*found);
}

}  // namespace

std::shared_ptr<TutorialUpdater> CreateAndGetTutorialUpdater(TutorialType tutorialType) {
    return FirstOfKind(AllTutorialTypes(), &TutorialUpdater::TutorialType, tutorialType);
}

std::shared_ptr<TutorialUnlocker> CreateAndGetTutorialUnlocker(TutorialUnlockType tutorialUnlockType) {
    return FirstOfKind(AllTutorialUnlockTypes(), &TutorialUnlocker::TutorialUnlockType, tutorialUnlockType);
}

}  // namespace TutorialHelper
