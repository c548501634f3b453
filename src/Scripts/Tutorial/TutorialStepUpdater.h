#pragma once

#include "Scripts/Tutorial/TutorialDataConfig.h"

#include <memory>
#include <vector>

namespace Tutorial {

class TutorialUpdater;

/// Runs one step of a tutorial: starts its sub-steps in their turn and announces its save point and its end. Ending
/// makes the service dispose of it from inside its own call; from then on it starts and announces nothing.
class TutorialStepUpdater final : public std::enable_shared_from_this<TutorialStepUpdater> {
public:
    void InitData(const TutorialStepCsv& step, Tutorial::TutorialFeatureType tutorialFeatureType, int stepId);
    void Dispose();

    Tutorial::TutorialFeatureType TutorialFeatureType{};
    int StepId = 0;
    /// -1 when the step has no main sub-step.
    int MainSubStepId = -1;

private:
    void Start(TutorialUpdater& updater) const;
    void OnFinishMainStep() const;
    void OnFinishSubStep(const TutorialData& data) const;
    void OnFinishAllSteps() const;

    std::vector<std::shared_ptr<TutorialUpdater>> _tutorialUpdaters;
    bool _isDisposed = false;
};

}  // namespace Tutorial
