#pragma once

namespace BoosterConstant {

inline constexpr int DEFAULT_LEVEL = 1;
/// The activations that raise a booster by one level.
inline constexpr int NUMBER_REQUIRE_PER_LEVEL = 2;
/// The seconds that are gathered before they are taken off the boosters, so that not every tick saves.
inline constexpr float TIME_CHECK = 3;
inline constexpr int GEM_BONUS_PER_BUFF = 50;
inline constexpr int GEM_DAILY_LIMIT = 300;

}  // namespace BoosterConstant
