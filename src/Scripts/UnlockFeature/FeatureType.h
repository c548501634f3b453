#pragma once

namespace UnlockFeature {

/// The parts of the game that open as the player advances.
enum class FeatureType {
    none,
    main_menu,
    upgrades,
    shop,
    item,
    dungeon,
    booster,
    gem_dungeon,
    boss_dungeon,
    daily_quest,
    pet,
};

}  // namespace UnlockFeature
