#include "Scripts/TimeManager/TimeUpdateService.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/TimeManager/TimeService.h"

namespace TimeManager {

void TimeUpdateService::OnCreate() {
    _lastNewDayTime = TimeService::CurrentTime();
}

void TimeUpdateService::OnStart() {
    RunRealTimeLoop().Forget();
}

// The frame of a tick gathers nothing. Battles are balanced with that loss in them.
void TimeUpdateService::Update() {
    if (_deltaTime < TimeConstant::TIME_STEP_IN_GAME) {
        _deltaTime += Engine::App().Time().DeltaTime();
    } else {
        _inGameTimeUpdates.Tick(&IUpdateInGameTime::UpdateInGameTime, std::exchange(_deltaTime, 0));
    }
}

Engine::Task<> TimeUpdateService::RunRealTimeLoop() {
    while (true) {
        co_await Engine::DelayRealTime(TimeConstant::TIME_STEP_REAL_TIME);
        AnnounceNewDay();
        _realTimeUpdates.Tick(&IUpdateInRealTime::UpdateRealTime, TimeConstant::TIME_STEP_REAL_TIME);
    }
}

// A clock that is set back to an earlier day is announced too: the daily services then bring back what it set ahead,
// and the next midnight is announced as well.
void TimeUpdateService::AnnounceNewDay() {
    if (TimeService::GetMidNightOfTime(_lastNewDayTime) != TimeService::TodayMidnight()) {
        _lastNewDayTime = TimeService::CurrentTime();
        Engine::Log::Guard([] { MessageExtension::Pub(MessagePubSub::MessageId::new_day); });
    }
}

}  // namespace TimeManager
