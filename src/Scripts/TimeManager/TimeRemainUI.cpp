/*
 * Shows a countdown that asks its source for the time left at each real-time tick, rather than
 * subtracting ticks. Starting one drops the previous countdown, shows the first value and joins
 * the tick service; reaching zero, or being disabled, leaves it again.
 */
#include "Scripts/TimeManager/TimeRemainUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"
#include "Scripts/TimeManager/TimeExtension.h"
#include "Scripts/TimeManager/TimeService.h"
#include "common/SingleBehaviour.h"

#include <fmt/format.h>

#include <algorithm>

namespace TimeManager {

void TimeRemainUI::Bind(Engine::Fields& fields) {
    fields.Add("timeRemain", timeRemain);
}

void TimeRemainUI::InitData(TimeSpan remainTime, std::function<void()> onFinish, bool showDay,
                            std::function<void()> onCountDown, std::string title) {
    // The end is fixed once, so late or missed ticks add no drift.
    InitData([end = TimeService::CurrentTime() + remainTime] { return end - TimeService::CurrentTime(); },
             std::move(onFinish), showDay, std::move(onCountDown), std::move(title));
}

void TimeRemainUI::InitData(RemainTimeSource remaining, std::function<void()> onFinish, bool showDay,
                            std::function<void()> onCountDown, std::string title) {
    Unregister();
    _onFinish = std::move(onFinish);
    _onCountDownAction = std::move(onCountDown);
    _title = std::move(title);
    _showDay = showDay;
    const TimeSpan remainTime = remaining();
    if (remainTime <= TimeSpan::zero()) {
        return;
    }
    _remaining = std::move(remaining);
    _remainTime = remainTime;
    ShowRemainTime();
    _ticker = SingleBehaviour::Of<TimeUpdateService>();
    // On a restart, the leave queued by Unregister is applied before this join, so the label ends
    // up registered once.
    _ticker->RegisterUpdateRealTime(this);
}

// The actions are called through copies, since either may restart the countdown and so replace itself.
void TimeRemainUI::UpdateRealTime(float) {
    // Leaving is only queued, so a tick may still arrive after Unregister; the empty _ticker ends
    // it here.
    if (!_ticker) {
        return;
    }
    // To the second, so that a frame's lateness of the tick does not make the label skip one.
    _remainTime = std::chrono::round<std::chrono::seconds>(_remaining());
    // After the rounding, 0.4 s left counts as finished, while 0.6 s still shows as one second.
    const bool finished = _remainTime <= TimeSpan::zero();
    // The copy must be made before Unregister, which clears both actions.
    const std::function<void()> action = finished ? _onFinish : _onCountDownAction;
    if (finished) {
        _remainTime = TimeSpan::zero();
        Unregister();
    }
    // The label is written before the action runs, so that a countdown restarted by the action
    // keeps its own text.
    ShowRemainTime();
    if (action) {
        action();
    }
}

void TimeRemainUI::Unregister() {
    if (const auto ticker = std::exchange(_ticker, nullptr)) {
        ticker->RemoveUpdateRealTime(this);
    }
    _onFinish = nullptr;
    _onCountDownAction = nullptr;
}

void TimeRemainUI::ShowRemainTime() {
    timeRemain->SetText(
        fmt::format("<color=#FFFFFF>{}</color> {}", _title, TimeExtension::ToStringForDisplay(_remainTime, _showDay)));
}

}  // namespace TimeManager
