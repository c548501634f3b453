#pragma once

// The keys of the message bus. Each enumeration is a channel of its own: equal values of two of them are different
// keys.
namespace MessagePubSub {

/// The game's general keys. A comment names the payload of each key that has one.
enum class MessageId {
    new_day,
    cheat_status_change,
    time_scale_change,
    money_change,       ///< MoneyType
    money_earn,         ///< MoneyMessage
    money_use,          ///< MoneyMessage
    watch_ads_succeed,  ///< std::string, the placement
    ads_x2_speed_change,
    banner_status_change,
    booster_trigger_change,
    booster_receive,
    unlock_auto_booster,
    character_die,            ///< int
    character_health_change,  ///< HealthBarChangeMessage
    enemy_die,                ///< int, always 1
    campaign_enter_battle,
    campaign_gold_drop_change,        ///< BigNumber
    ally_call_spawn_character,        ///< int
    campaign_finish_game,             ///< bool
    food_production_enhance_success,  ///< int
    tower_health_enhance_success,     ///< int
    unlock_new_character_success,     ///< int
    evolve_new_age,                   ///< int
    food_collected,                   ///< int
    campaign_wave_change,             ///< int
    update_wave_text_change,          ///< int
    ally_call_spawn_pet,              ///< int
    main_menu_feature_selected,       ///< FeatureType
    main_menu_hide_buff_functions,
    item_new_owned,       ///< int
    item_enhanced,        ///< int
    item_summon_success,  ///< int
    dungeon_win_game,     ///< DungeonType
    dungeon_gem_finish_game,
    dungeon_gold_finish_game,
    dungeon_gem_update_enemy_die,
    dungeon_gold_update_enemy_die,
    on_main_quest_new_created,        ///< int
    unlock_feature_has_new_unlocked,  ///< std::vector<FeatureType>
    shop_pack_purchase_success,
    shop_special_pack_purchase_success,
    shop_special_pack_active_new,
    change_setting_music,
    cheat_food,      ///< int
    cheat_immortal,  ///< bool
    cheat_clear_enemy,
    show_spawn_char_tut,
    daily_quest_claimed,
    pet_new_owned,       ///< int
    pet_enhanced,        ///< int
    pet_summon_success,  ///< int
    pet_equipped,
    pet_selected,
    shop_gold_buff_receive,
    effect_passive_changed,
    effect_campaign_gold_earn_active,  ///< EffectCampaignGoldEarnMessage
    effect_food_production_active,     ///< EffectFoodProductionChangeMessage
};

enum class TutorialMessageId {
    tutorial_finish_all_sub_step,
    tutorial_finish_main_step,
    on_screen_open,
    on_screen_close,
    on_modal_open,
    on_modal_close,
    on_activity_open,
    on_activity_close,
    on_enter_dungeon,
};

enum class QuestMessageId { main_quest_update, main_quest_loop_update, daily_quest_update };

/// The kinds of red dot, which double as the keys that announce their changes.
enum class NotificationType {
    none,
    booster_gem_bonus_claimable,
    first_purchase_can_receive,
    shop_gem_free,
    item_can_enhance,
    daily_quest_claimable,
    pet_can_enhance,
};

}  // namespace MessagePubSub
