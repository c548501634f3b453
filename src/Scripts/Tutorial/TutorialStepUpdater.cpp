/*
 * Turns the rows of one step into sub-steps and runs them around the main one, the row marked
 * finishStep. Those up to the main one start together; later ones follow singly, each when the one
 * before it finishes. Sub-steps report back through callbacks, and the runner passes the save
 * point and the end on as messages that TutorialService handles.
 */
#include "Scripts/Tutorial/TutorialStepUpdater.h"

#include "Engine/Core/Log.h"
#include "Scripts/Tracking/Firebase/FirebaseTutorialTracker.h"
#include "Scripts/Tutorial/TutorialHelper.h"
#include "Scripts/Tutorial/TutorialUpdater.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tutorial {

using MessagePubSub::TutorialMessageId;

void TutorialStepUpdater::InitData(const TutorialStepCsv& step, Tutorial::TutorialFeatureType tutorialFeatureType,
                                   int stepId) {
    // A sub-step that is already satisfied may end the step inside the last loop, and the service
    // then lets go of this runner. This reference keeps the list alive until the loop is through.
    const auto held = shared_from_this();
    TutorialFeatureType = tutorialFeatureType;
    StepId = stepId;
    MainSubStepId = -1;

    // Sub-steps must not own their runner, but hold it for the length of each report.
    const auto report = [runner = weak_from_this()](auto method) {
        return [=](const auto&... data) {
            if (const auto self = runner.lock(); self && !self->_isDisposed) {
                std::invoke(method, *self, data...);
            }
        };
    };
    for (const TutorialData& data : step.tutorialData) {
        const auto updater = TutorialHelper::CreateAndGetTutorialUpdater(data.tutorialType);
        if (!updater) {
            Engine::Log::Error(fmt::format("[TUTORIAL] not have {0}", Engine::EnumName(data.tutorialType)));
            continue;
        }
        _tutorialUpdaters.push_back(updater);
        updater->InitData(data, report(&TutorialStepUpdater::OnFinishMainStep),
                          report(&TutorialStepUpdater::OnFinishSubStep));
        if (data.finishStep) {
            MainSubStepId = data.subStepId;
        }
    }
    // Needs the main id, which is known only once the rows are read. With sub-steps 0, 1 and 2 and
    // main 1, this starts 0 and 1, while 2 waits.
    for (const auto& updater : _tutorialUpdaters) {
        if (updater->TutorialData.subStepId <= MainSubStepId) {
            Start(*updater);
        }
    }
}

void TutorialStepUpdater::Dispose() {
    _isDisposed = true;
    for (const auto& updater : _tutorialUpdaters) {
        updater->Dispose();
    }
}

void TutorialStepUpdater::Start(TutorialUpdater& updater) const {
    if (!_isDisposed && updater.TutorialTypeState == TutorialTypeState::inactive) {
        updater.ToState(TutorialTypeState::active);
    }
}

void TutorialStepUpdater::OnFinishMainStep() const {
    MessageExtension::Pub(TutorialMessageId::tutorial_finish_main_step, TutorialFeatureType);
}

void TutorialStepUpdater::OnFinishSubStep(const TutorialData& data) const {
    Singleton::Of<Tracking::FirebaseTutorialTracker>().LogTutorial(static_cast<int>(TutorialFeatureType), StepId,
                                                                   Engine::EnumName(data.tutorialType));
    // Sub-steps before the main one are not awaited: with main 1 and 0 unfinished, finishing 1
    // still goes on to 2, and finishing 2 ends the step.
    const auto isAwaited = [this](const auto& updater) {
        return updater->TutorialData.subStepId >= MainSubStepId &&
               updater->TutorialTypeState != TutorialTypeState::finish;
    };
    if (std::ranges::none_of(_tutorialUpdaters, isAwaited)) {
        OnFinishAllSteps();
    } else if (data.subStepId >= MainSubStepId) {
        // The next is sought by id plus one, so the ids after the main one must have no gaps.
        const auto next = std::ranges::find(_tutorialUpdaters, data.subStepId + 1,
                                            [](const auto& updater) { return updater->TutorialData.subStepId; });
        if (next != _tutorialUpdaters.end()) {
            Start(**next);
        }
    }
}

void TutorialStepUpdater::OnFinishAllSteps() const {
    MessageExtension::Pub(TutorialMessageId::tutorial_finish_all_sub_step, TutorialFeatureType);
}

}  // namespace Tutorial
