#include "Scripts/Tutorial/PlayerTutorialCollection.h"

#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Tutorial/TutorialDataConfig.h"
#include "Scripts/Tutorial/TutorialTag.h"

#include <limits>

namespace Tutorial {

void PlayerTutorial::Describe(SaveLoad::Archive& archive) {
    archive.Field("TutorialFeatureType", TutorialTag::TUTORIAL_FEATURE_TYPE, TutorialFeatureType);
    archive.Field("Step", TutorialTag::STEP, Step, 0);
    archive.Field("TutorialState", TutorialTag::TUTORIAL_STATE, TutorialState);
    // The cloud is told this flag but never asked for it.
    archive.Field("LogTracking", archive.IsReading() ? "" : TutorialTag::LOG_TRACKING, LogTracking);
    archive.Require(Step >= 0 && Step < std::numeric_limits<int>::max(), "a tutorial's step is out of range");
    if (archive.IsReading()) {
        // One past the last step is where a finished tutorial stays.
        // A record read outside a run, as a test of it alone reads it, has no config to be held to.
        const auto config =
            Engine::Application::Current() ? LoadResourceService::LoadCsv<TutorialDataConfig>() : nullptr;
        archive.Require(!config || Step <= config->GetLastStepOfTutorial(TutorialFeatureType) + 1,
                        "a tutorial's step is beyond its steps");
    }
}

void PlayerTutorialCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("Tutorials", TutorialTag::TUTORIALS, Tutorials);
    archive.Field("DialogTut", TutorialTag::DIALOG_TUT, DialogTut);
    archive.Field("SpawnCharacterTut", TutorialTag::SPAWN_CHARACTER_TUT, SpawnCharacterTut);
    archive.Field("FirstTimeShowFoodAds", TutorialTag::FIRST_TIME_SHOW_FOOD_ADS, FirstTimeShowFoodAds);
    archive.Field("FirstTimeShowPetAds", TutorialTag::FIRST_TIME_SHOW_PET_ADS, FirstTimeShowPetAds);
    archive.Field("FirstTimeShowBooster", TutorialTag::FIRST_TIME_SHOW_BOOSTER, FirstTimeShowBooster);
    archive.Field("FirstTimeShowX2Speed", TutorialTag::FIRST_TIME_SHOW_X2_SPEED, FirstTimeShowX2Speed);
}

PlayerTutorial* PlayerTutorialCollection::GetPlayerTutorial(TutorialFeatureType tutorialFeatureType) {
    return Tutorials.contains(tutorialFeatureType) ? &Tutorials.at(tutorialFeatureType) : nullptr;
}

}  // namespace Tutorial
