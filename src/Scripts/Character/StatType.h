#pragma once

#include <cstddef>

namespace Character {

/// The kinds of stat. All but attack and health are read from the normal unit alone, so they stay below 1000.
enum class StatType {
    none,
    attack,        ///< the damage of one blow or missile
    health,        ///< the maximum
    move_speed,    ///< world units a second
    attack_range,  ///< world units
    attack_speed,  ///< the seconds of rest between two attacks
    health_regen,  ///< the fraction of its maximum that a tower regains every five seconds
};

inline constexpr std::size_t STAT_TYPE_COUNT = static_cast<std::size_t>(StatType::health_regen) + 1;

}  // namespace Character
