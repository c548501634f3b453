/*
 * Leads the player from a quest to the screen where it can be advanced. Each route presses a
 * button of the navigation bar, publishes the feature to select and, for most routes, waits a few
 * frames before the new screen shows its hand. GoToDirection picks the route, and the templates
 * above it hold the steps that the routes share.
 */
#include "Scripts/Quest/QuestDirectionService.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Dungeon/UI/ScreenDungeon.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "Scripts/UI/MainMenu/ActivityMainMenu.h"
#include "Scripts/UI/MainMenu/ScreenMainMenu.h"
#include "Scripts/UI/Upgrades/ScreenUpgrades.h"
#include "Scripts/UnlockFeature/FeatureType.h"

namespace Quest {
namespace {

using UI::ActivityMainMenu;
using UnlockFeature::FeatureType;

/// Long enough for a screen that was just opened to be live.
constexpr int FRAMES_BEFORE_HAND = 10;

using NavigationHandler = void (ActivityMainMenu::*)();

// Calls the bar's own click handler, so that the route opens a screen just as a tap would. Without
// a bar in the scene nothing opens, yet the callers carry on with their next steps.
void Navigate(NavigationHandler handler) {
    if (auto* bar = Engine::App().Scene().FindByType<ActivityMainMenu>()) {
        (bar->*handler)();
    }
}

void Highlight(FeatureType feature) {
    MessageExtension::Pub(MessagePubSub::MessageId::main_menu_feature_selected, feature);
}

template <class Screen, class... Args>
Engine::Task<> PointSoon(Engine::Task<> (Screen::*showHand)(Args...), Args... args) {
    // The screen is looked up only after the wait, because it may not exist before. The arguments
    // are taken by value so that they live on in the coroutine across that wait.
    co_await Engine::DelayFrames(FRAMES_BEFORE_HAND);
    if (auto* screen = Engine::App().Scene().FindByType<Screen>()) {
        (screen->*showHand)(args...).Forget();
    }
}

template <class Screen>
Engine::Task<> Lead(NavigationHandler handler, FeatureType feature, Engine::Task<> (Screen::*showHand)()) {
    Navigate(handler);
    Highlight(feature);
    // Asked only after navigating, so that a running tutorial suppresses the hand but not the
    // change of screen.
    if (!PlayerService::TutorialService().IsInAnyTutorial()) {
        co_await PointSoon(showHand);
    }
}

Engine::Task<> LeadToUpgrades(Engine::Task<> (UI::ScreenUpgrades::*showHand)()) {
    return Lead(&ActivityMainMenu::OnClickUpgrades, FeatureType::upgrades, showHand);
}

}  // namespace

Engine::Task<> QuestDirectionService::GoToDirection(QuestType questType) {
    switch (questType) {
    case QuestType::summon_item:
        GoToPet();
        Highlight(FeatureType::item);
        // An empty task, as this route has nothing to wait for and shows no hand.
        return {};
    case QuestType::kill_enemy:
    case QuestType::enter_battle:
    case QuestType::food_collect: return GoToMainMenu();
    case QuestType::enhance_food: return GoToUpgradeFood();
    case QuestType::enhance_health: return GoToUpgradeHealth();
    case QuestType::evolve: return GoToUpgradeEvolve();
    case QuestType::clear_dungeon_gem:
    case QuestType::clear_dungeon_boss: return GoToDungeons(questType);
    // Reached by clear_dungeon_x_times, summon_character, destroy_enemy_tower and
    // clear_daily_quest, for which nothing opens.
    default: return {};
    }
}

void QuestDirectionService::GoToPet() {
    Navigate(&ActivityMainMenu::OnClickBuffFunctions);
}

Engine::Task<> QuestDirectionService::GoToMainMenu() {
    return Lead(&ActivityMainMenu::OnClickMain, FeatureType::main_menu, &UI::ScreenMainMenu::ShowTutorialHandBattle);
}

Engine::Task<> QuestDirectionService::GoToUpgradeFood() {
    return LeadToUpgrades(&UI::ScreenUpgrades::ShowTutorialHandFoodProduction);
}

Engine::Task<> QuestDirectionService::GoToUpgradeHealth() {
    return LeadToUpgrades(&UI::ScreenUpgrades::ShowTutorialHandHeathTower);
}

Engine::Task<> QuestDirectionService::GoToUpgradeEvolve() {
    return LeadToUpgrades(&UI::ScreenUpgrades::ShowTutorialHandEvolve);
}

Engine::Task<> QuestDirectionService::GoToDungeons(QuestType questType) {
    using Dungeon::DungeonType;
    Navigate(&ActivityMainMenu::OnClickDungeon);
    Highlight(FeatureType::dungeon);
    // Goes straight to PointSoon, without the tutorial check that Lead makes. Every type but
    // clear_dungeon_boss points at the gem dungeon.
    co_await PointSoon(&Dungeon::ScreenDungeon::ShowTutorialHandAtDungeon, questType == QuestType::clear_dungeon_boss
                                                                               ? DungeonType::boss_dungeon
                                                                               : DungeonType::gem_dungeon);
}

}  // namespace Quest
