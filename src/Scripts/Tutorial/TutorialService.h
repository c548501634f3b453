#pragma once

#include "Scripts/Player/PersistedService.h"
#include "Scripts/Tutorial/PlayerTutorialCollection.h"

#include <memory>
#include <vector>

namespace Tutorial {

class TutorialDataConfig;
class TutorialStepUpdater;
class TutorialUnlocker;
struct TutorialUnlockConditionValueCsv;

/// Leads the player through each feature as it opens: watches the conditions of the tutorials that are still closed,
/// runs one step at a time and saves after each. It also remembers which one-time hints have been seen.
class TutorialService final
    : public Player::PersistedService<PlayerTutorialCollection, Player::PlayerCollectionName::player_tutorial> {
public:
    void SetUp() override;
    /// Leaves the service idle until InitTutorials.
    void ReloadPlayerCollection() override;

    /// Arms the conditions of the closed tutorials, and resumes one that was left in progress.
    void InitTutorials();
    /// For an unlocker whose condition holds.
    void OnTutorialUnlock(TutorialFeatureType tutorialFeatureType, TutorialUnlocker& unlocker);

    /// While a step runs, other hands and pop-ups hold back.
    bool IsInAnyTutorial() const { return _tutorialStepUpdater != nullptr; }
    bool IsTutorialTypeFinish(TutorialFeatureType tutorialFeatureType) const;

    bool DialogTut() const { return Collection().DialogTut; }
    bool SpawnCharacterTut() const { return Collection().SpawnCharacterTut; }
    bool FirstTimeShowFoodAds() const { return Collection().FirstTimeShowFoodAds; }
    bool FirstTimeShowPetAds() const { return Collection().FirstTimeShowPetAds; }
    bool FirstTimeShowBooster() const { return Collection().FirstTimeShowBooster; }
    bool FirstTimeShowX2Speed() const { return Collection().FirstTimeShowX2Speed; }

    // Each sets its flag for good.
    void ShowDialogTut() { MarkSeen(Collection().DialogTut); }
    void ShowSpawnCharacterTut() { MarkSeen(Collection().SpawnCharacterTut); }
    void OnFirstTimeShowFoodAds() { MarkSeen(Collection().FirstTimeShowFoodAds); }
    void OnFirstTimeShowPetAds() { MarkSeen(Collection().FirstTimeShowPetAds); }
    void OnFirstTimeShowBooster() { MarkSeen(Collection().FirstTimeShowBooster); }
    void OnFirstTimeShowX2Speed() { MarkSeen(Collection().FirstTimeShowX2Speed); }

private:
    void MarkSeen(bool& flag);
    /// Makes the record when there is none.
    PlayerTutorial& RecordOf(TutorialFeatureType feature);
    void RegisterUnlockCondition(TutorialFeatureType feature,
                                 const std::vector<TutorialUnlockConditionValueCsv>& conditions);
    void CheckActiveTutorialToExecute();
    void UpdateTutorialUpdater(PlayerTutorial& activeTutorial);
    void DropStep();
    void OnFinishMainSaveStep(TutorialFeatureType featureType);
    void OnCompleteStep(TutorialFeatureType featureType);

    Engine::Ref<const TutorialDataConfig> _tutorialData;
    std::shared_ptr<TutorialStepUpdater> _tutorialStepUpdater;
    tsl::ordered_map<TutorialFeatureType, std::vector<std::shared_ptr<TutorialUnlocker>>> _tutorialUnlockers;
};

}  // namespace Tutorial
