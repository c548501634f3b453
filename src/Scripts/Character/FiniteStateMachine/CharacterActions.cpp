/*
 * Tracks when an on/off input changes and for how long it lasts, by comparing it at each Update()
 * with the value of the one before, which Reset() leaves alone.
 */
#include "Scripts/Character/FiniteStateMachine/CharacterActions.h"

namespace Character {

void BoolAction::Update(float dt) {
    Started |= value && !previousValue;
    Canceled |= !value && previousValue;
    StartedElapsedTime = Started ? 0 : StartedElapsedTime + dt;
    CanceledElapsedTime = Canceled ? 0 : CanceledElapsedTime + dt;
    if (Started && !previousStarted) {
        LastActiveTime = 0;
        // Copied before InactiveTime is cleared below: off for three updates of 0.02, then on,
        // gives 0.06.
        LastInactiveTime = InactiveTime;
    }
    if (Canceled && !previousCanceled) {
        LastInactiveTime = 0;
        LastActiveTime = ActiveTime;
    }
    ActiveTime = value ? ActiveTime + dt : 0;
    InactiveTime = value ? 0 : InactiveTime + dt;
    previousValue = value;
    previousStarted = Started;
    previousCanceled = Canceled;
}

void CharacterActions::Reset() {
    attack.Reset();
    movement.Reset();
}

}  // namespace Character
