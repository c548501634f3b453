#pragma once

namespace Money {

/// The currencies: gold buys upgrades, gems buy summons, and each dungeon has its own keys.
enum class MoneyType { none = -1, gold, gem, gem_dungeon_key, boss_dungeon_key };

}  // namespace Money
