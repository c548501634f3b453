#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/TimeManager/TimeConstant.h"

#include <cstddef>
#include <functional>
#include <vector>

/// Answers every date question of the game, in UTC: the current time, midnights, and whether a new day or week has
/// begun since a stored moment.
namespace TimeService {

/// Seconds that are added to the clock while they are more than 0.
double& CheatTime();

Engine::DateTime CurrentTime();
Engine::DateTime TodayMidnight();
Engine::DateTime NextDayMidNight();
TimeManager::TimeSpan GetTimeRemainEndOfDay();

/// The midnight that begins that time's day.
Engine::DateTime GetMidNightOfTime(Engine::DateTime time);
Engine::DateTime GetNextDayMidNightOfTime(Engine::DateTime time);
Engine::DateTime GetNextWeekMidNightOfTime(Engine::DateTime time);

/// Whether a midnight has passed since that moment.
bool IsOnNewDay(Engine::DateTime lastTimeSave);
/// Whether seven midnights have.
bool IsOnNewWeek(Engine::DateTime lastTimeSave);

// A daily refresh, such as the reset of the daily quests or the dungeons' keys, gives each UTC day once. Its collection
// saves the midnight of its last refresh and the midnights of the days that it gave, in the order given, so that a
// clock set back and forth never gives a day twice, whichever way it went.

/// How many of the days that it gave a daily refresh remembers; a day further back may be given again.
inline constexpr std::size_t DAYS_REMEMBERED = 60;

/// Records today in `daysGiven` and makes its refresh, by calling `refresh`, when today was never given. A day that
/// lies before the others or after them can be given, but each once. A last refresh further ahead than the days
/// remembered was made at a clock that was wrong, such as one set to 2100: it counts as today's, so today is recorded
/// without a refresh and the next midnight gives again. The day is recorded before `refresh` runs. Whether the record
/// changed, so that the caller saves it.
bool GiveNewDay(Engine::DateTime& lastRefresh, std::vector<Engine::DateTime>& daysGiven,
                const std::function<void()>& refresh);
/// The time from now to the next refresh that GiveNewDay will make: zero or less while today's is due, and otherwise
/// the time to the first midnight of a day not yet given.
TimeManager::TimeSpan GetRemainTimeToNextRefresh(Engine::DateTime lastRefresh,
                                                 const std::vector<Engine::DateTime>& daysGiven);

}  // namespace TimeService
