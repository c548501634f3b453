#pragma once

// What is granted or spent, and why. The names of the sources are reported to analytics as they stand.
namespace Resource {

/// The kinds of reward. A comment says what a resource id means for the kinds that read one.
enum class ResourceType {
    money,  ///< a MoneyType
    item,   ///< the item's id
    auto_booster,
    x2_speed_permanent,
    remove_ad,
    pet,        ///< the pet's id
    buff_gold,  ///< the gold buff's id
};

/// Whether a grant came from the developer mode, from play, from a shop product or from a rewarded ad.
enum class ResourceFromType { cheat = -1, normal, iap, ads };

enum class EarnSource {
    cheat = -1,
    none,
    first_purchase,
    shop_gem_free,
    shop,
    shop_gem,
    enter_dungeon,
    dungeon,
    campaign,
    dungeon_auto_regen,
    booster,
    quest,
    daily_quest,
    daily_quest_ad,
};

enum class SpendSource {
    cheat = -1,
    none,
    dungeon,
    upgrade_food_production,
    upgrade_tower_health,
    unlock_new_age,
    unlock_new_army,
    summon_item,
    summon_pet,
};

}  // namespace Resource
