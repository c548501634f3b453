#pragma once

namespace Shop {

/// Which card shows a pack, and which dialog suggests it.
enum class PackType { none, remove_ad, auto_booster, x2_speed_permanent, dungeon_key };

/// Which button and dialog of the main menu show a special pack. All from shop_gold_buff_3 on share one.
enum class SpecialPackType { item_first_sale, pet_first_sale, shop_gold_buff_3 };

/// What a special pack waits for. A comment says what the condition's target is.
enum class ShopActivateType {
    feature_unlocked = 1,  ///< a FeatureType
    main_quest_claimed,    ///< the quest's id
    x_time_use_pet,        ///< the pets to send into battle in one run
    purchase_gold_buff,    ///< the times that the first gold buff is taken
};

}  // namespace Shop

namespace ShopConstant {

/// As an offer's limit.
inline constexpr int UNLIMITED = -1;
/// As a special pack's duration.
inline constexpr int ENDLESS = -1;
/// The free gems that ads give in a day.
inline constexpr int SHOP_GEM_WATCH_AD_LIMIT = 3;

}  // namespace ShopConstant
