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

/// A countdown label, such as to the next daily refresh or the end of a sale. It looks once a second of real time, so a
/// sleep or a change of the clock shows at the next look. It stops when it is disabled, and reads zero from its end
/// until its owner starts it again or hides it.
class TimeRemainUI final : public Engine::Component, public IUpdateInRealTime {
public:
    /// The time left, asked at every look. The one who answers it, such as the service that makes the refresh, is the
    /// only one who bounds it, so the countdown reaches zero when what it counts to is due.
    using RemainTimeSource = std::function<TimeSpan()>;

    void Bind(Engine::Fields& fields) override;

    /// Starts or restarts the countdown to the moment `remainTime` from now; `onFinish` may do so too. With no time
    /// left it only stops the running one.
    void InitData(TimeSpan remainTime, std::function<void()> onFinish = {}, bool showDay = false,
                  std::function<void()> onCountDown = {}, std::string title = "");
    /// The same, counting what `remaining` answers.
    void InitData(RemainTimeSource remaining, std::function<void()> onFinish = {}, bool showDay = false,
                  std::function<void()> onCountDown = {}, std::string title = "");
    TimeSpan RemainTime() const { return _remainTime; }

    void UpdateRealTime(float dt) override;

private:
    void OnDisable() override { Unregister(); }
    void Unregister();
    void ShowRemainTime();

    Engine::Ref<Engine::Text> timeRemain;

    /// Empty while no countdown runs.
    Engine::Ref<TimeUpdateService> _ticker;
    RemainTimeSource _remaining;
    TimeSpan _remainTime{};
    std::function<void()> _onFinish;
    std::function<void()> _onCountDownAction;
    bool _showDay = false;
    std::string _title;
};

}  // namespace TimeManager
