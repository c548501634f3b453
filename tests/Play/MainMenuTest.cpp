/*
 * Drives the main menu with simulated taps and checks screens, buttons and dialogs as the player
 * meets them. A test first starts the game, then often changes progress straight through the
 * services and goes to the upgrades screen and back, so that the menu opens again with the new
 * state. Work begun through a forgotten task is followed by a wait or some frames before its
 * result is checked.
 */
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UI/MainMenu/ScreenMainMenu.h"
#include "Support/MenuTest.h"
#include "common/Singleton.h"

#include <fmt/format.h>

namespace {

using PlayerService::CampaignService;
using testing::ElementsAre;
using UI::ScreenMainMenu;

class MainMenuTest : public Testing::MenuTest {
protected:
    // Opens the menu anew by way of the upgrades tab, so that tab must not be locked when this is
    // called.
    void Reenter() {
        Tap("upgradeBtn");
        Tap("mainBtn");
    }
};

TEST_F(MainMenuTest, TheArrowsStepThroughTheEnemiesReachedAndTheChoiceIsKept) {
    Start();
    EXPECT_FALSE(Shows("nextBtn"));
    EXPECT_FALSE(Shows("previousBtn"));
    EXPECT_THAT(game->Sounds, testing::Contains("sound_music_main"));

    // The menu is expected to stand on enemy age 111 afterwards, the furthest one reached.
    CampaignService().OnCheatEnemyAge(11);
    PlayerService::MoneyService().CheatSetMoney(Money::MoneyType::gold, {Resource::UnitType::WW, 888.88f});
    Reenter();
    for (int ageId = 111; ageId >= 101; --ageId) {
        SCOPED_TRACE(ageId);
        EXPECT_EQ(game->TextOf("ageTxt"), LocalizeService::GetLocalizedString(fmt::format("age_name_{}", ageId)));
        EXPECT_TRUE(game->Require("scenery").GetComponent<Engine::Image>()->Sprite);
        for (int slot = 1; slot <= 3; ++slot) {
            auto& figure = *game->Require(fmt::format("id{}", slot)).GetComponent<Engine::SkeletonGraphic>();
            // Age 105 with slot 2, for instance, gives the key number 10502.
            const auto key = fmt::format("character_spine_{}_SkeletonData", ageId * 100 + slot);
            EXPECT_EQ(figure.Data(), LoadResourceService::LoadAsset<Engine::SkeletonData>(key));
            EXPECT_TRUE(figure.State().Current(0));
        }
        EXPECT_EQ(Shows("nextBtn"), ageId < 111);
        // An assertion, because the tap at the end of the pass relies on this button for each age
        // above 101.
        ASSERT_EQ(Shows("previousBtn"), ageId > 101);
        Inspect(fmt::format("menu_{}", ageId));
        // At 101 there is no way further back, so the last pass steps forward and leaves the
        // choice at 102.
        Tap(ageId > 101 ? "previousBtn" : "nextBtn");
    }

    // The choice of 102 has to outlive a new start instead of falling back to the furthest age,
    // 111.
    Start();
    EXPECT_EQ(game->TextOf("ageTxt"), LocalizeService::GetLocalizedString("age_name_102"));
}

TEST_F(MainMenuTest, FightTakesTheBarAwayAndComingBackRestoresIt) {
    Start();
    Tap("fightBtn");
    WaitUntil([&] { return game->Screen() == "screen_campaign"; });
    EXPECT_FALSE(Shows("activity_main_menu"));

    Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::none).Forget();
    game->Wait(1);
    EXPECT_TRUE(Shows("mainBtn/selected"));
    // This button needs one battle entered, which the fight above has provided.
    EXPECT_TRUE(Shows("boosterBtn"));
}

TEST_F(MainMenuTest, ADoubleClickOnFightOpensOneBattle) {
    Start();
    // The point is taken before the first touch, and both touches follow with no wait between
    // them, so the second arrives before the test has let the battle open.
    const Engine::Vec2 button = game->Require("fightBtn").WorldRect().At({0.5f, 0.5f});
    game->Touch(button, 0);
    game->Touch(button, 0);
    WaitUntil([&] { return game->CanTap("screen_campaign/pauseBtn"); });
    EXPECT_EQ(CampaignService().BattleCount(), 1);
}

TEST_F(MainMenuTest, TheSideButtonsComeInWithBattlesAndUnlocks) {
    LockUntilTheSecondAge({"daily_quest"});
    Start();
    // The checks come before the next battle is counted: with 0 neither button shows, with 1 the
    // booster, with 2 the speed button as well.
    for (int battles = 0; battles <= 2; ++battles) {
        EXPECT_EQ(Shows("boosterBtn"), battles >= 1) << battles;
        EXPECT_EQ(Shows("x2SpeedAds"), battles >= 2) << battles;
        EXPECT_FALSE(Shows("x2SpeedFreeBtn"));
        CampaignService().OnEnterCampaign();
        Reenter();
    }

    EXPECT_FALSE(Shows("dailyQuestBtn"));
    // Exactly the price of age 102, so that the unlock below can be paid.
    PlayerService::MoneyService().AddMoney(Money::MoneyType::gold, CampaignService().GetAgeUnlockCost(102));
    CampaignService().OnUnlockNewAge();
    // There is no re-entry here: the menu that is already open has to bring in the button.
    game->RunFrames(1);
    Inspect("menu_side_buttons");
    EXPECT_TRUE(game->CanTap("dailyQuestBtn"));
}

TEST_F(MainMenuTest, TheRatingPromptWaitsForAClosingDialogAndIgnoresTheBackdrop) {
    Start();
    Tap("upgradeBtn");
    Tap("settingBtn");
    PlayerService::InAppReviewService().ResetCanShowModal();
    // The menu is opened right after the close request, without a frame between, so it appears
    // while the settings dialog is still on its way out.
    UIService::CloseModal();
    UIService::OpenScreen(UI::ScreenType::screen_main_menu);
    game->Wait(2);
    EXPECT_THAT(game->Modals(), ElementsAre("modal_in_app_review"));

    // A point near the left edge, beside the prompt. The touch must not dismiss it.
    game->Touch({20, 960});
    game->Wait(1);
    EXPECT_THAT(game->Modals(), ElementsAre("modal_in_app_review"));
}

TEST_F(MainMenuTest, NoPopupOpensOverTheLoadingScreenOfAReload) {
    Start();
    Tap("upgradeBtn");
    // The prompt is due again, as in the test above, but what opens next is the loading screen and
    // not the menu.
    PlayerService::InAppReviewService().ResetCanShowModal();
    Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::loading).Forget();
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "screen_loading");
    EXPECT_THAT(game->Modals(), testing::IsEmpty());
}

TEST_F(MainMenuTest, TheHandPointsAtItsButtonUntilThePlayerLeaves) {
    const std::string hand = "screen_main_menu/tutorialHand";
    Start();
    // Without a battle entered, the booster button would not be there to point at.
    CampaignService().OnEnterCampaign();
    Reenter();

    View<ScreenMainMenu>().ShowTutorialHandBooster().Forget();
    game->RunFrames(6);
    EXPECT_TRUE(Points(hand, game->Require("boosterBtn")));
    EXPECT_THAT(TextsUnderHand(game->Require(hand)), testing::IsEmpty());
    // The same hand moves over from the booster button; it is not hidden in between.
    View<ScreenMainMenu>().ShowTutorialHandBattle().Forget();
    game->RunFrames(6);
    EXPECT_TRUE(Points(hand, game->Require("fightBtn")));
    EXPECT_THAT(TextsUnderHand(game->Require(hand)), testing::IsEmpty());
    // The hand lies over the button and must not catch the taps meant for it.
    EXPECT_TRUE(game->CanTap("fightBtn"));
    Inspect("menu_hand");

    Reenter();
    EXPECT_FALSE(Shows(hand));
}

}  // namespace
