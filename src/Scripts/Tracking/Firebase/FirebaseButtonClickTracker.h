#pragma once

namespace Tracking {

enum class ButtonClickCategory { main_menu };
enum class ButtonClickName { battle, upgrade, buff_functions, shop, dungeon, setting, coin_plus, gem_plus };

/// Reports taps on the main menu's buttons to the analytics.
class FirebaseButtonClickTracker {
public:
    void LogButtonClick(ButtonClickCategory category, ButtonClickName name);
};

}  // namespace Tracking
