#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/TimeManager/TimeConstant.h"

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

// A daily refresh, such as the reset of the daily quests, is stored as the midnight of the day on which it was last
// made. A clock that was wrong once may have stored one far ahead; these keep it from holding back the refreshes.

/// Brings the midnight of the last refresh back to today's when it lies more than a day ahead, which only a clock that
/// was wrong can have written. The next refresh then comes at the next midnight, and today is not granted again. One a
/// day ahead stands: that day was granted, and moving the clock back and forth over its midnight grants it once.
/// Whether it changed.
bool BringBackFromAhead(Engine::DateTime& lastRefresh);
/// The time from now to the refresh that follows one made on the day of `lastRefresh`: zero or less once it is due,
/// and never more than a day, whatever the clock did since.
TimeManager::TimeSpan GetRemainTimeToNextRefresh(Engine::DateTime lastRefresh);

}  // namespace TimeService
