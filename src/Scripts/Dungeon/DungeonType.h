/*
 * Tells the two dungeons apart and keys the player's progress records.
 */
#pragma once

namespace Dungeon {

enum class DungeonType { gem_dungeon, boss_dungeon };

}  // namespace Dungeon
