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

}  // namespace TimeService
