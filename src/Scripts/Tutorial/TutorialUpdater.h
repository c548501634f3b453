#pragma once

#include "Scripts/MessagePubSub/Listener.h"
#include "Scripts/Tutorial/TutorialDataConfig.h"

#include <functional>

namespace Tutorial {

/// One sub-step of a tutorial. It points the hand at a control, counts what the player does and tells its runner, once,
/// when that is enough.
class TutorialUpdater : public MessagePubSub::Listener {
public:
    virtual Tutorial::TutorialType TutorialType() const = 0;
    void InitData(Tutorial::TutorialData data, std::function<void()> finishStep,
                  std::function<void(const Tutorial::TutorialData&)> finishSubStep);
    /// Becoming active starts the sub-step, which may finish inside the call.
    void ToState(Tutorial::TutorialTypeState state);
    /// Also takes the hand away.
    void Dispose() override;

    Tutorial::TutorialData TutorialData;
    int TutorialProgress = 0;
    Tutorial::TutorialTypeState TutorialTypeState = Tutorial::TutorialTypeState::inactive;

protected:
    /// Shows the hand.
    virtual void TriggerCondition() = 0;
    /// Hides the hand.
    virtual void TriggerAfterFinish() = 0;

    void UpdateProgress(int numberAdd = 1) { UpdateProgressCustom(TutorialProgress + numberAdd); }
    void UpdateProgressCustom(int number);
    bool IsComplete() const;
    void ShowUnlessComplete();

private:
    std::function<void()> _finishStepAction;
    std::function<void(const Tutorial::TutorialData&)> _finishSubStepAction;
};

}  // namespace Tutorial
