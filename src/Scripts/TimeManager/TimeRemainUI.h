#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/TimeManager/TimeConstant.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
}

namespace TimeManager {

/// A countdown label to a moment of the clock, such as a midnight or the end of a sale. It looks at the clock once a
/// second of real time, so a sleep or a change of the clock shows at the next look. It stops when it is disabled, and
/// reads zero from its end until its owner starts it again or hides it.
class TimeRemainUI final : public Engine::Component, public IUpdateInRealTime {
public:
    void Bind(Engine::Fields& fields) override;

    /// Starts or restarts the countdown to the moment `remainTime` from now; `onFinish` may do so too. With no time
    /// left it only stops the running one.
    void InitData(TimeSpan remainTime, std::function<void()> onFinish = {}, bool showDay = false,
                  std::function<void()> onCountDown = {}, std::string title = "");
    TimeSpan RemainTime() const { return _remainTime; }
    /// The most that the countdown ever reads, such as a day to a midnight or a sale's length: a clock set back then
    /// takes it no further. There is no such bound until one is set.
    void SetLongest(TimeSpan longest) { _longest = longest; }

    void UpdateRealTime(float dt) override;

private:
    void OnDisable() override { Unregister(); }
    void Unregister();
    void ShowRemainTime();

    Engine::Ref<Engine::Text> timeRemain;

    /// Empty while no countdown runs.
    Engine::Ref<TimeUpdateService> _ticker;
    Engine::DateTime _endTime{};
    TimeSpan _remainTime{};
    TimeSpan _longest = TimeSpan::max();
    std::function<void()> _onFinish;
    std::function<void()> _onCountDownAction;
    bool _showDay = false;
    std::string _title;
};

}  // namespace TimeManager
