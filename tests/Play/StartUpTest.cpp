/*
 * Tests the start of the game and its switches between loading, menu and battle, including
 * switches that begin while another is still running. Several tests use the renderer to hold a
 * view back until its art is ready: the old screen must stay whole, and the new one must neither
 * show nor take taps. Those tests first draw the menu completely, then ask for the change and run
 * frames until no view waits. The logs are read at the end of some tests, because a broken
 * transition may show there and not on screen.
 */
#include "Engine/Render/Renderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Orvane/Service/UIConstant.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Setting/SettingService.h"
#include "Support/PlayTest.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace {

using Engine::LogLevel;
using Gameplay::GameplayMode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class StartUpTest : public Testing::PlayTest {
protected:
    // The caller either keeps the task to see when it is done, or calls Forget and lets it run on
    // while the test does something else.
    static Engine::Task<> Open(GameplayMode mode) {
        return Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(mode);
    }
};

TEST_F(StartUpTest, TheFirstFrameLeadsThroughLoadingToTheMenuWithoutAnError) {
    // Launched directly and not through Start, so that the loading screen can still be observed.
    // It is there after 1.9 seconds and gone by 2.9.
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

    // A restart, so the values below come from the save. Sound is checked as well, to show that
    // the toggle changed music alone.
    Start();
    EXPECT_FALSE(PlayerService::SettingService().GetPlayerSetting(Setting::SettingType::music));
    EXPECT_TRUE(PlayerService::SettingService().GetPlayerSetting(Setting::SettingType::sound));
    EXPECT_THAT(game->Sounds, IsEmpty());
}

TEST_F(StartUpTest, ReloadingWaitsForTheTransitionsThatAreRunning) {
    Start();
    UIService::OpenModal(UI::ModalType::modal_setting);
    // The dialog and this animated screen are still in transition when the reload is asked for, as
    // no frame is run in between.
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
    // The menu's first screen must win over the screen whose transition was running when the
    // switch began.
    EXPECT_EQ(game->Screen(), "screen_main_menu");
    EXPECT_THAT(TakeLog(LogLevel::error), IsEmpty());
}

TEST_F(StartUpTest, ASwitchWhileTheMenuAwaitsItsArtClosesItQuietly) {
    Start();
    Open(GameplayMode::campaign).Forget();
    Settle();
    Engine::Renderer& renderer = Engine::App().Renderer();
    // The game is about to draw frames and has drawn none yet, so no view's art is ready.
    renderer.WillDrawFrames();
    Open(GameplayMode::none).Forget();
    game->RunFrames(2);
    // Makes sure the menu is open but still waiting for its art; without that, the switch below
    // would test nothing special.
    ASSERT_TRUE(UIService::IsActivityShown(UI::ActivityType::activity_main_menu, UIConstant::ActivitiesBehindModal));
    Open(GameplayMode::campaign).Forget();
    game->RunFrames(2);
    // Each complete picture rasterises what the waiting views asked for.
    for (int frame = 0; frame < 100 && renderer.ArtWaits() > 0; ++frame) {
        renderer.DrawComplete(0.5f);
        game->RunFrames(1);
    }
    Settle();
    EXPECT_EQ(game->Screen(), "screen_campaign");
    EXPECT_THAT(game->Activities(), Not(Contains("activity_main_menu")));
}

TEST_F(StartUpTest, TheDriverAnswersBadCommandsWithAnError) {
    Start();
    // Covers an empty line, an unknown command, a time that is no number or is negative, a path
    // that leads nowhere, typing into a button, and a touch with one coordinate.
    for (const char* line : {"", "dance", "wait soon", "wait -1", "tap nothing/here", "type settingBtn x", "touch 5"}) {
        EXPECT_EQ(nlohmann::json::parse(game->Execute(line))["ok"], false) << line;
    }
}

TEST_F(StartUpTest, AScreenShowsOnlyWithItsArtAndATapMeanwhileReachesNoUnseenView) {
    Start();
    Engine::Renderer& renderer = Engine::App().Renderer();
    // From now on the game draws frames, the menu with all of its art.
    renderer.DrawComplete(0.5f);
    renderer.Draw(0.5f);
    UIService::OpenScreen(UI::ScreenType::screen_shop);
    // No picture of the shop can be placed in the frame that asks for it.
    WaitUntil([&] { return renderer.ArtWaits() > 0; }, 1);
    // The shop exists already while it waits, so its button and place can be taken before it is
    // seen.
    Engine::Button& button = *game->Require("screen_shop").GetComponentInChildren<Engine::Button>();
    int clicks = 0;
    button.OnClick.Add(&button, [&clicks] { ++clicks; });
    const Engine::Vec2 place = button.Node().WorldRect().Center();

    // The menu is still what the player sees, so the hidden button at this place must not get the
    // tap.
    game->Touch(place);
    EXPECT_EQ(clicks, 0);
    for (int frame = 0; frame < 3600 && renderer.ArtWaits() > 0; ++frame) {
        EXPECT_EQ(renderer.Draw(0.5f).MissingPictures, 0) << "frame " << frame;
        EXPECT_EQ(game->Screen(), "screen_main_menu");
        // Draw may leave art unfinished, unlike DrawComplete, so some real time passes between the
        // frames for it to become ready.
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        game->RunFrames(1);
    }
    Settle();
    EXPECT_EQ(game->Screen(), "screen_shop");
    EXPECT_EQ(renderer.Draw(0.5f).MissingPictures, 0);
    // The same place now reaches the button, which proves that the first tap was refused because
    // of the wait and not because it missed.
    game->Touch(place);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StartUpTest, TheBarStaysWholeButUntouchableWhileTheBattleWaitsForItsArtAndLeavesWithTheMenu) {
    Start();
    Engine::Renderer& renderer = Engine::App().Renderer();
    renderer.DrawComplete(0.5f);
    renderer.Draw(0.5f);
    // Taken while the menu is open, since the bar is gone by the end of the test.
    const Engine::Vec2 shopTab = game->Require("shopBtn").WorldRect().Center();
    const auto barShows = [&] {
        const Engine::SceneObject* bar = game->Find("activity_main_menu");
        return bar && bar->IsActiveInHierarchy() && bar->GetComponent<Engine::CanvasGroup>()->Alpha == 1;
    };
    Open(GameplayMode::campaign).Forget();
    int waits = 0;
    for (int frame = 0; frame < 3600 && game->Screen() == "screen_main_menu"; ++frame) {
        EXPECT_TRUE(barShows()) << "frame " << frame;
        // Counts the frames with a wait and touches the shop tab in the first of them. Were the
        // tap accepted, the shop would open and the battle would not be the screen at the end.
        if (renderer.ArtWaits() > 0 && ++waits == 1) {
            game->Touch(shopTab);
        }
        renderer.Draw(0.5f);
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        game->RunFrames(1);
    }
    // Without a single waiting frame the loop would have proved nothing.
    EXPECT_GT(waits, 0);
    // The frame in which the battle shows is the first without the bar.
    EXPECT_EQ(game->Screen(), "screen_campaign");
    EXPECT_FALSE(barShows());
    EXPECT_THAT(game->Activities(), Not(Contains("activity_main_menu")));
    EXPECT_THAT(TakeLog(LogLevel::error), IsEmpty());
}

TEST_F(StartUpTest, BackToTheMenuWhileTheBarWaitsToLeaveItStays) {
    Start();
    Engine::Renderer& renderer = Engine::App().Renderer();
    renderer.DrawComplete(0.5f);
    renderer.Draw(0.5f);
    Open(GameplayMode::campaign).Forget();
    // One frame lets the switch to the battle begin, so the way back meets a bar that is about to
    // leave.
    game->RunFrames(1);
    Open(GameplayMode::none).Forget();
    // Runs on until no art is awaited and the world is visible again, for at most 100 frames.
    for (int frame = 0; frame < 100 && (renderer.ArtWaits() > 0 || renderer.IsWorldHidden()); ++frame) {
        renderer.DrawComplete(0.5f);
        game->RunFrames(1);
    }
    Settle();
    EXPECT_EQ(game->Screen(), "screen_main_menu");
    EXPECT_THAT(game->Activities(), ElementsAre("activity_main_menu"));
    // Being listed as an activity is not enough; the late leaving of the first switch must not
    // have hidden the bar.
    EXPECT_TRUE(game->Find("activity_main_menu")->IsActiveInHierarchy());
}

TEST_F(StartUpTest, AViewDestroyedWhileItWaitsForItsArtEndsItsTransitionQuietly) {
    Start();
    Engine::Renderer& renderer = Engine::App().Renderer();
    renderer.DrawComplete(0.5f);
    renderer.Draw(0.5f);
    UIService::ShowToastNotification("Saved");
    // The toast has to be waiting for its art before it is destroyed, otherwise the case is not
    // met.
    WaitUntil([&] { return renderer.ArtWaits() > 0; }, 1);
    game->Require("activity_toast_notification").Destroy();
    game->Wait(1);
    // The wait has to end with the view, or a count left above zero would keep later code waiting
    // for art nobody shows.
    EXPECT_EQ(renderer.ArtWaits(), 0);
    EXPECT_THAT(TakeLog(LogLevel::exception), IsEmpty());
}

}  // namespace
