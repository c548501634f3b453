#pragma once

#include "Engine/Core/Clock.h"

#include <chrono>
#include <cstdint>

namespace TimeManager {

/// A length of time: the difference of two DateTimes. Coarser units, such as std::chrono::seconds, convert to it.
using TimeSpan = Engine::DateTime::duration;

}  // namespace TimeManager

/// The figures of the game's clock.
namespace TimeConstant {

inline constexpr float TIME_SCALE_DEFAULT = 1;
/// The scaled seconds that one in-game tick gathers at least.
inline constexpr float TIME_STEP_IN_GAME = 0.25f;
/// The unscaled seconds between real-time ticks.
inline constexpr float TIME_STEP_REAL_TIME = 1;
inline constexpr std::int64_t SECONDS_OF_ONE_DAY = 86400;
inline constexpr float TIME_TO_SYNC = 3600;
inline constexpr Engine::DateTime TimeBase{};

}  // namespace TimeConstant
