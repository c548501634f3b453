#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/TimeManager/TimeConstant.h"

#include <cstdint>
#include <string>

/// Converts between durations, moments, plain numbers and the text of a countdown.
namespace TimeExtension {

/// "04:05", "03:04:05", and beyond a day "51:04:05" or, with `showDays`, "2d 03:04:05". A negative time reads as zero.
std::string ToStringForDisplay(TimeManager::TimeSpan time, bool showDays = false);

/// To the nearest unit of a TimeSpan.
TimeManager::TimeSpan FromSeconds(double seconds);

/// Whole units since 1970, plus `delta`.
std::int64_t TimeInSeconds(Engine::DateTime time, std::int64_t delta = 0);
std::int64_t TimeInMilliseconds(Engine::DateTime time, std::int64_t delta = 0);

}  // namespace TimeExtension
