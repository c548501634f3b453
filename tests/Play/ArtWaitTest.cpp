#include "Engine/Render/Renderer.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Support/MenuTest.h"

namespace {

using Engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

/// Views that wait for their art while the player goes on tapping what shows. The raster workers are held, so that a
/// wait lasts until the test lets the art go.
class ArtWaitTest : public Testing::MenuTest {
protected:
    /// The menu with all of its art, in a game that draws frames from now on; the art of what opens next is held.
    void StartHoldingArt() {
        Start();
        Engine::Renderer& renderer = Engine::App().Renderer();
        renderer.DrawComplete(0.5f);
        renderer.Draw(0.5f);
        game->HoldArt();
    }

    /// Lets the art go and waits until every view has shown.
    void ReleaseArt() {
        game->ReleaseArt();
        Ready();
    }

    /// Waits until every view has shown, while the art is not held. The workers are lent a hand in every frame, so
    /// that the wait takes as many frames on a busy machine as on a quiet one.
    void Ready() {
        WaitUntil([this] {
            Engine::App().Renderer().Pages().Finish();
            return Engine::App().Renderer().ArtWaits() == 0 && !game->IsInTransition();
        });
    }
};

TEST_F(ArtWaitTest, ATabTappedWhileAScreenWaitsIsLeftOutQuietly) {
    for (const char* second : {"shopBtn", "buffFunctionBtn"}) {
        StartHoldingArt();
        game->Tap("upgradeBtn");
        game->RunFrames(3);
        ASSERT_GT(Engine::App().Renderer().ArtWaits(), 0);
        EXPECT_EQ(game->Screen(), "screen_main_menu");
        game->Tap(second);
        game->RunFrames(3);
        ReleaseArt();
        EXPECT_EQ(game->Screen(), "screen_upgrades") << second;
        EXPECT_THAT(game->Activities(), ElementsAre("activity_main_menu")) << second;
        EXPECT_THAT(TakeLog(LogLevel::error), IsEmpty()) << second;
    }
}

TEST_F(ArtWaitTest, TheDialogBelowOneThatWaitsTakesNoTapUntilItHasShown) {
    StartHoldingArt();
    game->ReleaseArt();
    game->Tap("settingBtn");
    Ready();
    game->HoldArt();
    const Engine::Vec2 close = game->Require("modal_setting/closeBtn").WorldRect().Center();
    const Engine::Vec2 saveLoad = game->Require("modal_setting/saveLoadBtn").WorldRect().Center();
    game->Tap("modal_setting/saveLoadBtn");
    game->RunFrames(3);
    ASSERT_GT(Engine::App().Renderer().ArtWaits(), 0);
    EXPECT_FALSE(game->CanTap("modal_setting/closeBtn"));
    game->Touch(close);
    game->Touch(saveLoad);
    game->RunFrames(3);
    EXPECT_THAT(game->Modals(), ElementsAre("modal_setting"));
    ReleaseArt();
    EXPECT_THAT(game->Modals(), ElementsAre("modal_setting", "modal_save_load"));
    EXPECT_THAT(TakeLog(LogLevel::warning), IsEmpty());
    EXPECT_THAT(TakeLog(LogLevel::error), IsEmpty());
}

TEST_F(ArtWaitTest, AScreenThatAPopRevealsAfterARenewalShowsOnlyWithItsArt) {
    StartHoldingArt();
    game->ReleaseArt();
    Engine::Renderer& renderer = Engine::App().Renderer();
    UIService::OpenScreen(UI::ScreenType::screen_upgrades);
    Ready();
    // New pages, on which only the upgrades show: the menu's art goes with the old ones.
    renderer.Pages().Renew();
    WaitUntil([&] {
        renderer.Draw(0.5f);
        renderer.Pages().Finish();
        return !renderer.Pages().HoldsStandIns() && !renderer.Pages().IsRasterising();
    });
    game->HoldArt();
    UIService::OpenScreen(UI::ScreenType::screen_main_menu, {.DestroyOldScreen = true});
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(renderer.Draw(0.5f).MissingPictures, 0) << "frame " << frame;
        EXPECT_EQ(game->Screen(), "screen_upgrades");
        game->RunFrames(1);
    }
    ReleaseArt();
    EXPECT_EQ(game->Screen(), "screen_main_menu");
    EXPECT_EQ(renderer.Draw(0.5f).MissingPictures, 0);
    EXPECT_THAT(TakeLog(LogLevel::error), IsEmpty());
}

}  // namespace
