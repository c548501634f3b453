/*
 * Moves each tutorial from closed to doing to done and keeps that progress in the saved
 * collection. InitTutorials arms the unlockers; when the last one of a feature reports through
 * OnTutorialUnlock, its record turns to doing and a step runner is built. The runner answers over
 * the message bus: its main sub-step advances and saves the record, and its end builds the next
 * step or looks for another tutorial. SetUp has to come before InitTutorials, because it loads the
 * step data and subscribes to both messages.
 */
#include "Scripts/Tutorial/TutorialService.h"

#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Tracking/Firebase/FirebaseTutorialTracker.h"
#include "Scripts/Tutorial/TutorialHelper.h"
#include "Scripts/Tutorial/TutorialStepUpdater.h"
#include "Scripts/Tutorial/TutorialUnlockers.h"

#include <algorithm>

namespace Tutorial {

using MessagePubSub::TutorialMessageId;

void TutorialService::SetUp() {
    _tutorialData = LoadResourceService::LoadCsv<TutorialDataConfig>();
    PersistedService::SetUp();
    MessageExtension::Sub(this, TutorialMessageId::tutorial_finish_all_sub_step, &TutorialService::OnCompleteStep);
    MessageExtension::Sub(this, TutorialMessageId::tutorial_finish_main_step, &TutorialService::OnFinishMainSaveStep);
}

void TutorialService::ReloadPlayerCollection() {
    // The runner and the conditions belong to the old records, so they are disposed of before the
    // base class reloads.
    DropStep();
    for (const auto& [feature, unlockers] : std::exchange(_tutorialUnlockers, {})) {
        std::ranges::for_each(unlockers, &TutorialUnlocker::Dispose);
    }
    PersistedService::ReloadPlayerCollection();
}

void TutorialService::InitTutorials() {
    for (const auto& [feature, conditions] : _tutorialData->GetAllUnlockCondition()) {
        if (RecordOf(feature).TutorialState == TutorialState::not_open) {
            RegisterUnlockCondition(feature, conditions);
        }
    }
    // A second pass, because a condition that already holds may report from inside OnStart.
    // Started while its list was still being filled, the first of two would look like the only one
    // and open the tutorial early.
    for (const auto& [feature, unlockers] : _tutorialUnlockers) {
        if (RecordOf(feature).TutorialState == TutorialState::not_open) {
            std::ranges::for_each(unlockers, &TutorialUnlocker::OnStart);
        }
    }
    CheckActiveTutorialToExecute();
}

bool TutorialService::IsTutorialTypeFinish(TutorialFeatureType tutorialFeatureType) const {
    const auto record = Collection().Tutorials.find(tutorialFeatureType);
    return record != Collection().Tutorials.end() && record->second.TutorialState == TutorialState::done;
}

void TutorialService::MarkSeen(bool& flag) {
    if (!std::exchange(flag, true)) {
        SavePlayerCollection();
    }
}

PlayerTutorial& TutorialService::RecordOf(TutorialFeatureType feature) {
    PlayerTutorial& record = Collection().Tutorials[feature];
    // The key is copied into the record because UpdateTutorialUpdater reads the feature from
    // there.
    record.TutorialFeatureType = feature;
    return record;
}

void TutorialService::RegisterUnlockCondition(TutorialFeatureType feature,
                                              const std::vector<TutorialUnlockConditionValueCsv>& conditions) {
    auto& unlockers = _tutorialUnlockers[feature];
    std::ranges::for_each(std::exchange(unlockers, {}), &TutorialUnlocker::Dispose);
    for (const auto& [kind, targetId, targetValue] : conditions) {
        unlockers.push_back(TutorialHelper::CreateAndGetTutorialUnlocker(kind));
        unlockers.back()->InitData(feature, targetId, targetValue);
    }
}

// Met conditions are not saved: with one of two met, the record stays not_open, and both are
// tested again after the next InitTutorials.
void TutorialService::OnTutorialUnlock(TutorialFeatureType tutorialFeatureType, TutorialUnlocker& unlocker) {
    unlocker.Dispose();
    const auto unlockers = _tutorialUnlockers.find(tutorialFeatureType);
    if (unlockers != _tutorialUnlockers.end() &&
        std::ranges::all_of(unlockers->second, &TutorialUnlocker::IsFinished)) {
        RecordOf(tutorialFeatureType).ToTutorialState(TutorialState::doing);
        SavePlayerCollection();
        CheckActiveTutorialToExecute();
    }
}

void TutorialService::CheckActiveTutorialToExecute() {
    for (const auto& [feature, record] : Collection().Tutorials) {
        if (record.TutorialState == TutorialState::doing) {
            UpdateTutorialUpdater(RecordOf(feature));
            return;
        }
    }
}

void TutorialService::UpdateTutorialUpdater(PlayerTutorial& activeTutorial) {
    const TutorialFeatureType feature = activeTutorial.TutorialFeatureType;
    const TutorialStepCsv* step = _tutorialData->TryGetTutorialOfStep(feature, activeTutorial.Step);
    // A gap in the step data is walked over: with steps 1 and 3, a record at 2 is moved to 3 and
    // this method is entered again through OnCompleteStep.
    if (!step) {
        OnFinishMainSaveStep(feature);
        OnCompleteStep(feature);
        return;
    }
    // Reported before the step starts, because a step that is already satisfied ends, and builds the next, at once.
    if (!activeTutorial.LogTracking) {
        Singleton::Of<Tracking::FirebaseTutorialTracker>().LogTutorial(static_cast<int>(feature), step->stepId, {});
        MarkSeen(activeTutorial.LogTracking);
    }
    DropStep();
    _tutorialStepUpdater = std::make_shared<TutorialStepUpdater>();
    _tutorialStepUpdater->InitData(*step, feature, activeTutorial.Step);
}

void TutorialService::DropStep() {
    // The member is cleared before Dispose runs, so IsInAnyTutorial is already false while the
    // hands are taken away.
    if (const auto runner = std::exchange(_tutorialStepUpdater, nullptr)) {
        runner->Dispose();
    }
}

// Runs at the main sub-step, perhaps with later ones still open; a player who leaves then resumes
// at the next step.
void TutorialService::OnFinishMainSaveStep(TutorialFeatureType featureType) {
    PlayerTutorial* record = Collection().GetPlayerTutorial(featureType);
    const int lastStep = _tutorialData->GetLastStepOfTutorial(featureType);
    if (!record || record->TutorialState != TutorialState::doing || lastStep == TutorialConstant::NOT_HAVE_DATA_STEP) {
        return;
    }
    // One above the last step is as far as a step goes, even for a record that was still doing a step past its last.
    record->Step = std::min(record->Step + 1, lastStep + 1);
    // With last step 3, finishing step 3 gives 4, and the tutorial is done.
    if (record->Step > lastStep) {
        record->ToTutorialState(TutorialState::done);
    }
    SavePlayerCollection();
}

void TutorialService::OnCompleteStep(TutorialFeatureType featureType) {
    PlayerTutorial* record = Collection().GetPlayerTutorial(featureType);
    const int lastStep = _tutorialData->GetLastStepOfTutorial(featureType);
    if (!record || lastStep == TutorialConstant::NOT_HAVE_DATA_STEP) {
        return;
    }
    // Past the last step no new runner will replace this one, so it has to be dropped here.
    if (record->Step > lastStep) {
        DropStep();
    }
    SavePlayerCollection();
    if (record->TutorialState == TutorialState::doing) {
        UpdateTutorialUpdater(*record);
    } else {
        CheckActiveTutorialToExecute();
    }
}

}  // namespace Tutorial
