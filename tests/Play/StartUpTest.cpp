#include "Engine/Render/Renderer.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Setting/SettingService.h"
#include "Support/PlayTest.h"

#include <nlohmann/json.hpp>

namespace {

using Engine::LogLevel;
using Gameplay::GameplayMode;
using testing::ElementsAre;
using testing::IsEmpty;

class StartUpTest : public Testing::PlayTest {
protected:
    static Engine::Task<> Open(GameplayMode mode) {
        return Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(mode);
    }
};

TEST_F(StartUpTest, TheFirstFrameLeadsThroughLoadingToTheMenuWithoutAnError) {
    game = &Launch<Drive::Driver>();
    game->Wait(1.9);
    EXPECT_EQ(game->Screen(), "screen_loading");
    Inspect("loading");

    game->Wait(1);
    const auto state = nlohmann::json::parse(game->Execute("state"));
    EXPECT_EQ(state["mode"], "none");
    EXPECT_EQ(state["screen"], "screen_main_menu");
    EXPECT_EQ(state["timeScale"], 1);
    EXPECT_THAT(game->Activities(), ElementsAre("activity_main_menu"));
    EXPECT_THAT(TakeLog(LogLevel::error), IsEmpty());
    EXPECT_THAT(TakeLog(LogLevel::warning), IsEmpty());
}

TEST_F(StartUpTest, SettingsSurviveARestart) {
    Start();
    UIService::OpenModal(UI::ModalType::modal_setting);
    Settle();
    Tap("modal_setting/musicToggle");
    game->Wait(1);
    Inspect("settings");
    Tap("modal_setting/supportBtn");
    EXPECT_EQ(game->OpenedUrls.size(), 1);
    Tap("modal_setting/closeBtn");
    EXPECT_THAT(game->Modals(), IsEmpty());

    Start();
    EXPECT_FALSE(PlayerService::SettingService().GetPlayerSetting(Setting::SettingType::music));
    EXPECT_TRUE(PlayerService::SettingService().GetPlayerSetting(Setting::SettingType::sound));
    EXPECT_THAT(game->Sounds, IsEmpty());
}

TEST_F(StartUpTest, ReloadingWaitsForTheTransitionsThatAreRunning) {
    Start();
    UIService::OpenModal(UI::ModalType::modal_setting);
    UIService::OpenScreen(UI::ScreenType::screen_default, {.PlayAnim = true});
    const auto reload = Open(GameplayMode::loading);
    WaitUntil([&] { return reload.IsDone(); });
    Settle();
    EXPECT_THAT(game->Modals(), IsEmpty());
    EXPECT_EQ(game->Screen(), "screen_loading");
}

TEST_F(StartUpTest, ASwitchDuringAScreenTransitionStillEndsOnItsFirstScreen) {
    Start();
    UIService::OpenScreen(UI::ScreenType::screen_default, {.PlayAnim = true});
    Open(GameplayMode::none).Forget();
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "screen_main_menu");
    EXPECT_THAT(TakeLog(LogLevel::error), IsEmpty());
}

TEST_F(StartUpTest, TheDriverAnswersBadCommandsWithAnError) {
    Start();
    for (const char* line : {"", "dance", "wait soon", "wait -1", "tap nothing/here", "type settingBtn x", "touch 5"}) {
        EXPECT_EQ(nlohmann::json::parse(game->Execute(line))["ok"], false) << line;
    }
}

TEST_F(StartUpTest, WhileAScreensArtIsOnItsWayTheLastWholeFrameShowsAndACompletePictureWaitsForIt) {
    Start();
    Engine::Renderer& renderer = Engine::App().Renderer();
    const std::size_t menu = renderer.DrawComplete(0.5f).Vertices.size();
    UIService::OpenScreen(UI::ScreenType::screen_shop);
    game->Wait(0.5);

    EXPECT_EQ(renderer.Draw(0.5f).Vertices.size(), menu);
    EXPECT_TRUE(renderer.IsHolding());
    EXPECT_TRUE(renderer.Pages().IsRasterising());
    const std::size_t complete = renderer.DrawComplete(0.5f).Vertices.size();
    EXPECT_FALSE(renderer.Pages().IsRasterising());
    EXPECT_NE(complete, menu);
    renderer.Pages().Finish();
    EXPECT_EQ(renderer.Draw(0.5f).Vertices.size(), complete);
    EXPECT_FALSE(renderer.IsHolding());
}

}  // namespace
