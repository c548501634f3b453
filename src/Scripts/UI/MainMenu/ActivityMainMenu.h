#pragma once

#include "Scripts/Orvane/Runtime/Core/Activities/Activity.h"
#include "Scripts/Orvane/Service/ViewTypes.h"

namespace Engine {
class Button;
}

namespace UI {

class MainMenuFunctionBtn;
class TutorialHand;

/// The navigation bar under the menu screens, with the settings button above them.
class ActivityMainMenu final : public Orvane::Activity {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;
    Engine::Task<> WillHide(Orvane::Args args) override;

    void OnClickSetting();
    // These neither test the feature's lock nor move the highlight: the tabs do both. Any other caller publishes
    // main_menu_feature_selected itself.
    void OnClickDungeon();
    void OnClickUpgrades();
    void OnClickMain();
    void OnClickBuffFunctions();
    void OnClickShop();
    void CloseActivityBuffFunctions();

    /// Points, a moment later, at the tab that leads to the screen. For a screen without a tab it hides the hand.
    void ShowTutorialHand(ScreenType screenType);
    void HideTutorialHand();

private:
    void OnCreate() override;
    Engine::Task<> PointAtTabOf(ScreenType screenType);

    Engine::Ref<Engine::Button> settingBtn;
    Engine::Ref<MainMenuFunctionBtn> dungeonBtn;
    Engine::Ref<MainMenuFunctionBtn> upgradeBtn;
    Engine::Ref<MainMenuFunctionBtn> mainBtn;
    Engine::Ref<MainMenuFunctionBtn> buffFunctionBtn;
    Engine::Ref<MainMenuFunctionBtn> shopBtn;
    Engine::Ref<TutorialHand> tutorialHand;
};

}  // namespace UI
