/*
 * Works out the game's dates from the engine's UTC clock plus an optional offset, and keeps the
 * record behind daily refreshes. GiveNewDay and GetRemainTimeToNextRefresh share the same two
 * tests, whether a day was given and whether a far-off refresh stands for today, so that a
 * countdown and the refresh it counts to agree.
 */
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
    // The clock is read once, so that midnight passing between two reads cannot skew the result.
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
    // The week runs from the saved day, not from a fixed weekday: a save on Wednesday at 15:00
    // makes a new week from the next Wednesday's midnight.
    return GetNextWeekMidNightOfTime(lastTimeSave) <= TodayMidnight();
}

namespace {

/// A refresh that never ran, as a new collection's "long past" stands for.
constexpr DateTime NEVER{};

bool IsGiven(DateTime day, DateTime lastRefresh, const std::vector<DateTime>& daysGiven) {
    return (lastRefresh != NEVER && GetMidNightOfTime(lastRefresh) == day) ||
           std::ranges::find(daysGiven, day) != daysGiven.end();
}

/// Whether the last refresh was made by a clock that was far ahead of this one, and so stands for today's.
bool StandsForToday(DateTime lastRefresh, DateTime today) {
    return lastRefresh - today > std::chrono::days{DAYS_REMEMBERED};
}

}  // namespace

bool GiveNewDay(DateTime& lastRefresh, std::vector<DateTime>& daysGiven, const std::function<void()>& refresh) {
    const DateTime today = TodayMidnight();
    if (IsGiven(today, lastRefresh, daysGiven)) {
        return false;
    }
    // A save from before the days were remembered knows only its last refresh.
    if (daysGiven.empty() && lastRefresh != NEVER) {
        // Without this, overwriting lastRefresh below would forget that day, and a clock set to it
        // could give it again.
        daysGiven.push_back(GetMidNightOfTime(lastRefresh));
    }
    // This must be read before lastRefresh becomes today, after which the difference would be
    // zero.
    const bool isStoodFor = StandsForToday(lastRefresh, today);
    daysGiven.push_back(today);
    if (daysGiven.size() > DAYS_REMEMBERED) {
        // The entries dropped are those given first, not the earliest dates: with 61 entries one
        // goes.
        daysGiven.erase(daysGiven.begin(), daysGiven.end() - DAYS_REMEMBERED);
    }
    lastRefresh = today;
    if (!isStoodFor) {
        refresh();
    }
    return true;
}

TimeSpan GetRemainTimeToNextRefresh(DateTime lastRefresh, const std::vector<DateTime>& daysGiven) {
    const DateTime now = CurrentTime();
    DateTime next = GetMidNightOfTime(now);
    if (!IsGiven(next, lastRefresh, daysGiven) && !StandsForToday(lastRefresh, next)) {
        // If the last refresh was Monday's and it is Tuesday 10:00, this gives minus 10 hours.
        // After a clock set back the difference can be positive, and the cap makes it zero, since
        // today is due.
        return std::min(GetNextDayMidNightOfTime(lastRefresh) - now, TimeSpan::zero());
    }
    // Days already given are skipped: on a Monday with Monday to Wednesday given, the count runs
    // to Thursday's midnight.
    do {
        next += std::chrono::days{1};
    } while (IsGiven(next, lastRefresh, daysGiven));
    return next - now;
}

}  // namespace TimeService
