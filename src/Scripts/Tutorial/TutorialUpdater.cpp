/*
 * Carries one sub-step from inactive through active to finish. InitData stores the row and the
 * callbacks, ToState starts it, and the progress that subclasses report decides when it finishes.
 * It goes on listening after that until Dispose, but further progress is ignored.
 */
#include "Scripts/Tutorial/TutorialUpdater.h"

namespace Tutorial {

void TutorialUpdater::InitData(Tutorial::TutorialData data, std::function<void()> finishStep,
                               std::function<void(const Tutorial::TutorialData&)> finishSubStep) {
    TutorialData = std::move(data);
    _finishStepAction = std::move(finishStep);
    _finishSubStepAction = std::move(finishSubStep);
    TutorialTypeState = TutorialTypeState::inactive;
}

void TutorialUpdater::ToState(Tutorial::TutorialTypeState state) {
    // Set before OnStart, which may finish the sub-step; set afterwards it would overwrite that
    // finish.
    TutorialTypeState = state;
    if (state == TutorialTypeState::active) {
        OnStart();
    }
}

void TutorialUpdater::Dispose() {
    TriggerAfterFinish();
    Listener::Dispose();
}

bool TutorialUpdater::IsComplete() const {
    // Without this test a requirement of -1 would be met at once, as 0 >= -1.
    return TutorialData.requireNumber != TutorialConstant::INFINITY_REQUIRE &&
           TutorialProgress >= TutorialData.requireNumber;
}

void TutorialUpdater::ShowUnlessComplete() {
    if (!IsComplete()) {
        TriggerCondition();
    }
}

void TutorialUpdater::UpdateProgressCustom(int number) {
    if (TutorialTypeState == TutorialTypeState::finish) {
        return;
    }
    TutorialProgress = number;
    if (IsComplete()) {
        // Set before the callbacks, so progress that arrives during them cannot report a second
        // time.
        TutorialTypeState = TutorialTypeState::finish;
        TriggerAfterFinish();
        // The main report goes first: it advances the saved step, and the sub-step report may then
        // build the next one from it.
        if (TutorialData.finishStep) {
            _finishStepAction();
        }
        _finishSubStepAction(TutorialData);
    }
}

}  // namespace Tutorial
