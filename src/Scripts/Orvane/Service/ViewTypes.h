#pragma once

// The views of the game. A member's name is the key of the view's template.
namespace UI {

enum class ScreenType {
    screen_loading = -2,
    screen_default,
    screen_main_menu,
    screen_campaign,
    screen_upgrades,
    screen_items,
    screen_dungeons,
    screen_shop,
    screen_gem_dungeon,
    screen_boss_dungeon,
    screen_pets,
};

enum class ModalType {
    modal_campaign_result,
    modal_show_rewards,
    modal_confirm,
    modal_pause,
    modal_item_detail,
    modal_item_total_buffs,
    modal_gem_dungeon_result,
    modal_dungeon_select_level,
    /// Has no view; it only keeps its value taken.
    modal_on_unlock_feature,
    modal_setting,
    modal_item_rate,
    modal_cheat,
    modal_booster,
    modal_first_purchase,
    modal_boss_dungeon_result,
    modal_data_conflict,
    modal_save_load,
    modal_suggest_gem,
    modal_suggest_key,
    modal_suggest_x2_permanent,
    modal_daily_quest,
    modal_pet_total_buffs,
    modal_pet_rate,
    modal_preview_item,
    modal_preview_pet,
    modal_pet_first_sale,
    modal_item_first_sale,
    modal_packs_sale,
    modal_in_app_review,
};

enum class ActivityType {
    activity_tutorial_dialog,
    activity_toast_notification,
    activity_main_menu,
    activity_toast_reward,
    activity_buff_functions,
};

}  // namespace UI
