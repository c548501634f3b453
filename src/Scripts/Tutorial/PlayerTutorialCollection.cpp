#include "Scripts/Tutorial/PlayerTutorialCollection.h"

namespace Tutorial {

void PlayerTutorial::Describe(SaveLoad::Archive& archive) {
    archive.Field("TutorialFeatureType", "tutorial_feature_type", TutorialFeatureType);
    archive.Field("Step", "step", Step, 0);
    archive.Field("TutorialState", "tutorial_state", TutorialState);
    // The cloud is told this flag but never asked for it.
    archive.Field("LogTracking", archive.IsReading() ? "" : "log_tracking", LogTracking);
    archive.Require(Step >= 0 && Step < std::numeric_limits<int>::max(), "a tutorial's step is out of range");
}

void PlayerTutorialCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("Tutorials", "tutorials", Tutorials);
    archive.Field("DialogTut", "dialog_tut", DialogTut);
    archive.Field("SpawnCharacterTut", "spawn_character_tut", SpawnCharacterTut);
    archive.Field("FirstTimeShowFoodAds", "first_time_show_food_ads", FirstTimeShowFoodAds);
    archive.Field("FirstTimeShowPetAds", "first_time_show_pet_ads", FirstTimeShowPetAds);
    archive.Field("FirstTimeShowBooster", "first_time_show_booster", FirstTimeShowBooster);
    archive.Field("FirstTimeShowX2Speed", "first_time_show_x2_speed", FirstTimeShowX2Speed);
}

PlayerTutorial* PlayerTutorialCollection::GetPlayerTutorial(TutorialFeatureType tutorialFeatureType) {
    return Tutorials.contains(tutorialFeatureType) ? &Tutorials.at(tutorialFeatureType) : nullptr;
}

}  // namespace Tutorial
