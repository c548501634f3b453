#pragma once

namespace DungeonConstant {

inline constexpr int DUNGEON_MIN_LEVEL = 1;
inline constexpr int MIN_SPAWN_WAVE = 1;
/// The ads for a key that each dungeon allows in a day.
inline constexpr int DUNGEON_WATCH_AD_LIMIT = 2;
/// The keys of each dungeon after the daily top-up.
inline constexpr int DUNGEON_REGEN_MAX_KEY = 2;
/// The seconds before the bosses of a level appear.
inline constexpr float TIME_DELAY_SPAWN_BOSS = 7;

}  // namespace DungeonConstant
