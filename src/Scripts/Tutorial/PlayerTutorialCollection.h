#pragma once

#include "Scripts/Player/BasePlayerCollection.h"
#include "Scripts/Tutorial/TutorialTypes.h"

#include <tsl/ordered_map.h>

namespace Tutorial {

/// How far the player is in one tutorial.
struct PlayerTutorial final : SaveLoad::IFirestoreDeserialize {
    void Describe(SaveLoad::Archive& archive) override;
    Tutorial::TutorialFeatureType Key() const { return TutorialFeatureType; }
    void ToTutorialState(Tutorial::TutorialState newState) { TutorialState = newState; }

    Tutorial::TutorialFeatureType TutorialFeatureType{};
    /// The step to run next; one above the last when the tutorial is done.
    int Step = TutorialConstant::DEFAULT_FIRST_STEP;
    Tutorial::TutorialState TutorialState = Tutorial::TutorialState::not_open;
    /// Whether the tutorial's start has been reported to analytics.
    bool LogTracking = false;
};

/// The progress of every tutorial, and the hints that are shown only once.
struct PlayerTutorialCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;
    /// Null when the tutorial has no record.
    PlayerTutorial* GetPlayerTutorial(TutorialFeatureType tutorialFeatureType);

    /// The first that is `doing` runs.
    tsl::ordered_map<TutorialFeatureType, PlayerTutorial> Tutorials;
    bool DialogTut = false;
    bool SpawnCharacterTut = false;
    bool FirstTimeShowFoodAds = false;
    bool FirstTimeShowPetAds = false;
    bool FirstTimeShowBooster = false;
    bool FirstTimeShowX2Speed = false;
};

}  // namespace Tutorial
