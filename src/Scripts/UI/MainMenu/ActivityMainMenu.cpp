/*
 * Turns taps on the bar into screen changes. The action of a screen's tab first closes the
 * sub-menu, then passes one shared gate, which drops the request if that screen is already open or
 * another change is running. The bar keeps no record of the current screen: it asks UIService each
 * time, and the highlight travels by message. The tutorial hand goes the other way, from a wanted
 * screen back to the tab that leads there.
 */
#include "Scripts/UI/MainMenu/ActivityMainMenu.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Tracking/Firebase/FirebaseButtonClickTracker.h"
#include "Scripts/UI/MainMenu/MainMenuFunctionBtn.h"
#include "Scripts/UI/TutorialHand.h"
#include "common/Singleton.h"

#include <optional>

namespace UI {
namespace {

using MessagePubSub::MessageId;
using Tracking::ButtonClickName;

constexpr int HAND_DELAY_FRAMES = 10;

void LogClick(ButtonClickName name) {
    Singleton::Of<Tracking::FirebaseButtonClickTracker>().LogButtonClick(Tracking::ButtonClickCategory::main_menu,
                                                                         name);
}

/// Unless it is the current one. `click` is reported only when the screen changes. A tab tapped while another screen
/// is on its way, such as one that waits for its art, is left out: the screens change one at a time.
void OpenScreen(ScreenType screenType, std::optional<ButtonClickName> click = {}) {
    if (UIService::IsScreenIsOpening(screenType) || UIService::IsScreenInTransition()) {
        return;
    }
    if (click) {
        LogClick(*click);
    }
    // The caller does not wait for the screen to open, so further taps can arrive meanwhile; the
    // transition test above is what turns them away.
    UIService::OpenScreenAsync(screenType).Forget();
}

}  // namespace

void ActivityMainMenu::Bind(Engine::Fields& fields) {
    Activity::Bind(fields);
    fields.Add("settingBtn", settingBtn);
    fields.Add("dungeonBtn", dungeonBtn);
    fields.Add("upgradeBtn", upgradeBtn);
    fields.Add("mainBtn", mainBtn);
    fields.Add("buffFunctionBtn", buffFunctionBtn);
    fields.Add("shopBtn", shopBtn);
    fields.Add("tutorialHand", tutorialHand);
}

void ActivityMainMenu::OnCreate() {
    Activity::OnCreate();
    settingBtn->OnClick.Add(this, &ActivityMainMenu::OnClickSetting);
    // The tabs are given an action instead of a click handler, because each tests its feature's
    // lock before it runs the action. The settings button has no such lock and is wired straight
    // to the click.
    dungeonBtn->SetOnClick([this] { OnClickDungeon(); });
    upgradeBtn->SetOnClick([this] { OnClickUpgrades(); });
    mainBtn->SetOnClick([this] { OnClickMain(); });
    buffFunctionBtn->SetOnClick([this] { OnClickBuffFunctions(); });
    shopBtn->SetOnClick([this] { OnClickShop(); });
}

Engine::Task<> ActivityMainMenu::Initialize(Orvane::Args) {
    // No tab has been tapped at this point, so the bar itself announces the main menu, and the tab
    // of that feature lights up.
    MessageExtension::Pub(MessageId::main_menu_feature_selected, UnlockFeature::FeatureType::main_menu);
    return {};
}

Engine::Task<> ActivityMainMenu::WillHide(Orvane::Args) {
    // Loading from the cloud leaves the menus from any screen, and the sub-menu must not stay behind.
    CloseActivityBuffFunctions();
    return {};
}

void ActivityMainMenu::OnClickSetting() {
    LogClick(ButtonClickName::setting);
    UIService::OpenModal(ModalType::modal_setting);
}

void ActivityMainMenu::OnClickDungeon() {
    // Closed before the gate is asked, so the sub-menu goes away even when the screen change is
    // then refused.
    CloseActivityBuffFunctions();
    OpenScreen(ScreenType::screen_dungeons, ButtonClickName::dungeon);
}

void ActivityMainMenu::OnClickUpgrades() {
    CloseActivityBuffFunctions();
    OpenScreen(ScreenType::screen_upgrades, ButtonClickName::upgrade);
}

void ActivityMainMenu::OnClickMain() {
    CloseActivityBuffFunctions();
    // No click name is passed, so a return to the main menu is not reported.
    OpenScreen(ScreenType::screen_main_menu);
}

void ActivityMainMenu::OnClickShop() {
    CloseActivityBuffFunctions();
    OpenScreen(ScreenType::screen_shop, ButtonClickName::shop);
}

void ActivityMainMenu::OnClickBuffFunctions() {
    // The sub-menu opens the items screen.
    if (UIService::IsScreenInTransition()) {
        return;
    }
    LogClick(ButtonClickName::buff_functions);
    UIService::OpenActivity(ActivityType::activity_buff_functions,
                            {.PlayAnim = false, .Container = UIConstant::ActivitiesBehindModal});
}

void ActivityMainMenu::CloseActivityBuffFunctions() {
    // Sent as a message because the bar holds no reference to the sub-menu.
    MessageExtension::Pub(MessageId::main_menu_hide_buff_functions);
}

void ActivityMainMenu::ShowTutorialHand(ScreenType screenType) {
    StartRoutine(PointAtTabOf(screenType)).Forget();
}

Engine::Task<> ActivityMainMenu::PointAtTabOf(ScreenType screenType) {
    co_await tutorialHand->WaitFrames(HAND_DELAY_FRAMES);
    using enum TutorialHandDirection;
    switch (screenType) {
    case ScreenType::screen_dungeons: co_return tutorialHand->PointAt(dungeonBtn->Node(), right_down);
    case ScreenType::screen_upgrades: co_return tutorialHand->PointAt(upgradeBtn->Node(), right_down);
    case ScreenType::screen_main_menu: co_return tutorialHand->PointAt(mainBtn->Node(), right_down);
    // These two have no tab of their own, so the hand points at the one that opens the sub-menu.
    case ScreenType::screen_items:
    case ScreenType::screen_pets: co_return tutorialHand->PointAt(buffFunctionBtn->Node(), right_down);
    case ScreenType::screen_shop: co_return tutorialHand->PointAt(shopBtn->Node(), left_down);
    default: co_return HideTutorialHand();
    }
}

void ActivityMainMenu::HideTutorialHand() {
    tutorialHand->Hide();
}

}  // namespace UI
