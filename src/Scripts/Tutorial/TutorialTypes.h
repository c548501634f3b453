#pragma once

namespace Tutorial {

/// The tutorials. Each is opened by its own conditions, and at most one runs at a time.
enum class TutorialFeatureType {
    first_tutorial,
    upgrade_tutorial,
    item_tutorial,
    dungeon_gem_tutorial,
    dungeon_boss_tutorial,
    pet_tutorial,
};

enum class TutorialState { not_open, doing, done };

/// The kinds of sub-step.
enum class TutorialType {
    none,
    enter_campaign,
    enter_main_menu_function,
    enhance_food_production,
    summon_item,
    enter_dungeon,
    unlock_character,
    enter_buff_function,
    summon_pet,
    equip_pet,
};

enum class TutorialTypeState { inactive, active, finish };

/// The kinds of condition that open a tutorial.
enum class TutorialUnlockType { feature_unlocked = 1, main_quest_claimed, enough_money };

}  // namespace Tutorial

namespace TutorialConstant {

inline constexpr int DEFAULT_FIRST_STEP = 1;
/// The last step of a tutorial that has none.
inline constexpr int NOT_HAVE_DATA_STEP = 0;
/// A requirement that is never met.
inline constexpr int INFINITY_REQUIRE = -1;

}  // namespace TutorialConstant
