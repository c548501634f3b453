/*
 * Carries out a switch of mode as a coroutine. It looks up the scene and first screen, replaces
 * the scene while time stands still, and then waits until the screen container can take the new
 * screen. A newer switch can begin during those waits, so _switchCount tells an older one that it
 * has been overtaken. PlayTimeScale derives the speed from the mode and the state of the battle.
 */
#include "Scripts/Gameplay/GameplayController.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Gameplay/ManagerModeBase.h"
#include "Scripts/Orvane/Runtime/Core/Screens/ScreenContainer.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/Initialize.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Pooling/PoolService.h"
#include "common/SingleBehaviour.h"

namespace Gameplay {
namespace {

using UI::ActivityType;
using UI::ScreenType;

struct ModeSetup {
    SceneName Scene;
    ScreenType FirstScreen;
};

ModeSetup SetupOf(GameplayMode mode) {
    switch (mode) {
    case GameplayMode::loading: return {SceneName::main_scene, ScreenType::screen_loading};
    case GameplayMode::campaign: return {SceneName::campaign_scene, ScreenType::screen_campaign};
    case GameplayMode::gem_dungeon: return {SceneName::gem_dungeon_scene, ScreenType::screen_gem_dungeon};
    case GameplayMode::boss_dungeon: return {SceneName::boss_dungeon_scene, ScreenType::screen_boss_dungeon};
    case GameplayMode::none: break;
    }
    // Reached by none, and by any value without a case of its own.
    return {SceneName::main_scene, ScreenType::screen_main_menu};
}

}  // namespace

Engine::Task<> GameplayController::OpenGameplayMode(GameplayMode gameplayMode) {
    // Set before anything else, because PlayTimeScale reads it when the clock is started again
    // below.
    _currentMode = gameplayMode;
    // Each switch remembers its own number. If switch 2 begins while switch 1 waits, the count is
    // 2, and switch 1 finds that its number no longer matches.
    const int thisSwitch = ++_switchCount;
    const auto [scene, firstScreen] = SetupOf(gameplayMode);
    const bool isMainMenu = firstScreen == ScreenType::screen_main_menu;

    if (gameplayMode == GameplayMode::loading) {
        co_await UIService::CloseAllModal();
        co_await UIService::CloseAllCurrentScreen();
        // An overtaken switch must stop here, or it would release the pools and replace the scene
        // of the newer mode.
        if (thisSwitch != _switchCount) {
            co_return;
        }
    }

    SingleBehaviour::Of<Initialize>().SetTimeScale(0);
    SingleBehaviour::Of<Pooling::PoolService>().ReleaseAll();
    // The scene is found by the name of the enumerator, so a SceneName entry and its scene must be
    // renamed together.
    Engine::App().Scene().Load(Engine::EnumName(scene));
    LoadTimeScaleWhenStartModeBattle();

    constexpr const char* LAYER = UIConstant::ActivitiesBehindModal;
    if (isMainMenu) {
        UIService::OpenActivity(ActivityType::activity_main_menu, {.PlayAnim = false, .Container = LAYER});
    } else if (UIService::IsActivityShown(ActivityType::activity_main_menu, LAYER)) {
        UIService::CloseActivity(ActivityType::activity_main_menu, false, LAYER);
    }

    // The old screen stays until the new one comes, and the second half of a double click must not reach it.
    const auto screens = Orvane::ScreenContainer::Find(UIConstant::Screens);
    screens->SetInteractable(false);
    // A battle's screen reads what its manager does when it starts, and may need no time to load.
    if (IsBattle(gameplayMode)) {
        co_await Engine::NextFrame();
    }
    // A container in transition would refuse the screen, and leave the mode without it.
    while (UIService::IsScreenInTransition()) {
        co_await Engine::NextFrame();
    }
    // Only the latest switch gives input back; an overtaken one would unlock the old screen while
    // the newer still waits.
    if (thisSwitch == _switchCount) {
        screens->SetInteractable(true);
        UIService::OpenScreen(firstScreen, {.DestroyOldScreen = isMainMenu});
    }
}

float GameplayController::PlayTimeScale() const {
    const auto& battle = ManagerModeBase::instance();
    // A battle mode whose manager does not exist yet counts as fighting, so the speed-up applies
    // from the start.
    const bool isFighting = IsBattle(_currentMode) && !(battle && battle->IsFinishGame());
    return isFighting ? PlayerService::AdsService().GetCurrentX2SpeedTimeScale() : 1;
}

void GameplayController::LoadTimeScaleWhenStartModeBattle() const {
    SingleBehaviour::Of<Initialize>().SetTimeScale(PlayTimeScale());
}

}  // namespace Gameplay
