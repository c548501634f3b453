#pragma once

namespace Gameplay {

/// `none` is the main menu; every mode above it is a battle.
enum class GameplayMode { loading, none, campaign, gem_dungeon, boss_dungeon };

/// A value outside the enumeration counts as `none`.
constexpr bool IsBattle(GameplayMode mode) {
    return mode == GameplayMode::campaign || mode == GameplayMode::gem_dungeon || mode == GameplayMode::boss_dungeon;
}

/// A member's name is the key of the scene.
enum class SceneName { main_scene, campaign_scene, gem_dungeon_scene, boss_dungeon_scene };

}  // namespace Gameplay
