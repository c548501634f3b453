#include "Scripts/TimeManager/TimeService.h"

#include "Engine/Application.h"
#include "Scripts/TimeManager/TimeExtension.h"

#include <algorithm>

namespace TimeService {

using Engine::DateTime;
using TimeManager::TimeSpan;

namespace {

struct ClockOffset {
    double Seconds = 0;
};

}  // namespace

double& CheatTime() {
    return Engine::App().Instance<ClockOffset>().Seconds;
}

DateTime CurrentTime() {
    return Engine::App().Time().UtcNow() + TimeExtension::FromSeconds(std::max(CheatTime(), 0.0));
}

DateTime TodayMidnight() {
    return GetMidNightOfTime(CurrentTime());
}

DateTime NextDayMidNight() {
    return GetNextDayMidNightOfTime(CurrentTime());
}

TimeSpan GetTimeRemainEndOfDay() {
    const DateTime now = CurrentTime();
    return GetNextDayMidNightOfTime(now) - now;
}

DateTime GetMidNightOfTime(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

DateTime GetNextDayMidNightOfTime(DateTime time) {
    return GetMidNightOfTime(time) + std::chrono::days{1};
}

DateTime GetNextWeekMidNightOfTime(DateTime time) {
    return GetMidNightOfTime(time) + std::chrono::weeks{1};
}

bool IsOnNewDay(DateTime lastTimeSave) {
    return lastTimeSave < TodayMidnight();
}

bool IsOnNewWeek(DateTime lastTimeSave) {
    return GetNextWeekMidNightOfTime(lastTimeSave) <= TodayMidnight();
}

bool BringBackFromAhead(DateTime& lastRefresh) {
    if (lastRefresh - CurrentTime() <= std::chrono::days{1}) {
        return false;
    }
    lastRefresh = TodayMidnight();
    return true;
}

TimeSpan GetRemainTimeToNextRefresh(DateTime lastRefresh) {
    const DateTime now = CurrentTime();
    return std::min(GetNextDayMidNightOfTime(lastRefresh), GetNextDayMidNightOfTime(now)) - now;
}

}  // namespace TimeService
