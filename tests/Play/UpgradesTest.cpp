/*
 * Drives the upgrades screen by tapping and holding its buttons, then compares the texts it shows
 * with the values and prices of the campaign service. Every test starts on that screen with the
 * gold the new game gives, and sets the wallet itself when it needs more. The tests cover refused
 * and successful purchases, how prices are rounded, evolving through the ages, the tutorial hand
 * and the moving backdrop.
 */
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/InAppReview/InAppReviewService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UI/Upgrades/ScreenUpgrades.h"
#include "Support/MenuTest.h"

#include <utility>

namespace {

using LocalizeService::GetLocalizedString;
using PlayerService::CampaignService;
using Resource::BigNumber;
using Resource::Rounding;
using testing::Contains;
using testing::IsEmpty;
using testing::Pair;
using UI::ScreenUpgrades;

class UpgradesTest : public Testing::MenuTest {
protected:
    void SetUp() override {
        Start();
        Tap("upgradeBtn");
    }

    static void SetGold(const BigNumber& gold) {
        PlayerService::MoneyService().CheatSetMoney(Money::MoneyType::gold, gold);
    }
    // Enough for every purchase the tests make from it, including the ten evolutions in a row.
    static void BeRich() { SetGold({Resource::UnitType::ZZ, 888.88f}); }

    /// Whether the rating prompt was armed since this was last asked.
    static bool TakeRatingPrompt() {
        // The state is read before the prompt is reported as shown, since that report uses it up.
        // Asking is therefore not neutral: a second call with no purchase in between answers
        // false.
        auto& review = PlayerService::InAppReviewService();
        const bool armed = review.CanShowInAppRating();
        review.OnShowModalRating();
        return armed;
    }
};

TEST_F(UpgradesTest, WithoutGoldEveryPurchaseSaysSoAndChangesNothing) {
    Inspect("upgrades_first_age");
    for (const char* button : {"evolveBtn", "slot2/unlockBtn", "foodEnhanceBtn", "towerEnhanceBtn"}) {
        // Taking every visible text, not just the prices, lets the comparison at the end catch a
        // change anywhere on the screen.
        const auto before = game->VisibleTexts();
        Tap(button);
        game->Wait(0.5);
        EXPECT_THAT(game->VisibleTexts(), Contains(Pair(testing::_, GetLocalizedString("logic_code_6")))) << button;
        // The message has to be gone before the texts are compared, and before the next button is
        // tried, or its check would find the old message.
        game->Wait(5);
        EXPECT_EQ(game->VisibleTexts(), before) << button;
    }
    EXPECT_FALSE(TakeRatingPrompt());
}

TEST_F(UpgradesTest, ALevelShowsItsValueAndTheNextPriceAndHoldingBuysMore) {
    BeRich();
    Tap("foodEnhanceBtn");
    Tap("towerEnhanceBtn");
    EXPECT_EQ(CampaignService().FoodProductionLevel(), 2);
    EXPECT_EQ(CampaignService().TowerHealthLevel(), 2);

    // A tap bought one level, from 1 to 2. Holding for two seconds has to repeat the purchase
    // often enough to pass level 10.
    game->Hold("foodEnhanceBtn", 2);
    game->Hold("towerEnhanceBtn", 2);
    EXPECT_GT(CampaignService().FoodProductionLevel(), 10);
    EXPECT_GT(CampaignService().TowerHealthLevel(), 10);
    // The value text swells on a purchase and is back at its normal size half a second later.
    EXPECT_GT(game->Require("towerHealthValueTxt").Scale.x, 1);
    game->Wait(0.5);
    EXPECT_FLOAT_EQ(game->Require("towerHealthValueTxt").Scale.x, 1);

    EXPECT_THAT(game->TextOf("foodValueTxt"), testing::MatchesRegex(R"([0-9]+(\.[0-9]{1,3})?/s)"));
    // std::stof stops at the first character that is not part of a number, so "0.25/s" is read as
    // 0.25. The tolerance allows for the decimals cut off in the text.
    EXPECT_NEAR(std::stof(game->TextOf("foodValueTxt")), CampaignService().GetCurrentFoodProductionValue(), 1e-4);
    EXPECT_EQ(game->TextOf("towerHealthValueTxt"),
              CampaignService().GetCurrentTowerHealthValue().GetValueTextInNormal());
    // Prices are shown rounded up, so a player who owns the number on the button can really pay
    // it.
    EXPECT_EQ(game->TextOf("foodEnhanceBtn/costTxt"),
              CampaignService().GetCurrentFoodCost().GetValueTextInNormal(false, Rounding::up));
    EXPECT_EQ(game->TextOf("towerEnhanceBtn/costTxt"),
              CampaignService().GetCurrentTowerHealthCost().GetValueTextInNormal(false, Rounding::up));
    Inspect("upgrades_rich");
}

TEST_F(UpgradesTest, AWalletThatReadsThePriceBuysItAndOneJustShortReadsLess) {
    // The first pass takes the price of a new game; the second holds the button for a second first
    // and so tests a higher price.
    for (const bool later : {false, true}) {
        if (later) {
            BeRich();
            game->Hold("foodEnhanceBtn", 1);
        }
        const int level = CampaignService().FoodProductionLevel();
        const BigNumber price = CampaignService().GetCurrentFoodCost();
        const std::string cost = game->TextOf("foodEnhanceBtn/costTxt");
        // Short by a quarter of a coin: at a price of 10 the wallet would hold 9.75. It must not
        // read as 10, and the tap must buy nothing.
        SetGold(price - BigNumber{Resource::UnitType::normal, 0.25f});
        EXPECT_NE(game->TextOf("gold/valueTxt"), cost);
        Tap("foodEnhanceBtn");
        EXPECT_EQ(CampaignService().FoodProductionLevel(), level);

        // Reads the price back from the button's text. Being rounded up, that amount may lie
        // slightly above the exact price but not below it.
        BigNumber asRead;
        ASSERT_TRUE(Resource::ParseField(cost, asRead)) << cost;
        SetGold(asRead);
        EXPECT_EQ(game->TextOf("gold/valueTxt"), cost);
        Tap("foodEnhanceBtn");
        EXPECT_EQ(CampaignService().FoodProductionLevel(), level + 1) << cost;
    }
}

// Character ids join the age and the place within it: 10102 is the second soldier of age 101, and
// 10203 the third of age 102.
TEST_F(UpgradesTest, OnlyTheFirstThirdSoldierEverBoughtArmsTheRatingPrompt) {
    BeRich();
    EXPECT_FALSE(Shows("slot1/unlockBtn"));
    Tap("slot2/unlockBtn");
    EXPECT_TRUE(CampaignService().IsCharacterUnlocked(10102));
    EXPECT_TRUE(Shows("slot2/unlockedObj"));
    EXPECT_FALSE(Shows("slot2/unlockBtn"));
    EXPECT_FALSE(TakeRatingPrompt());
    Tap("slot3/unlockBtn");
    EXPECT_TRUE(TakeRatingPrompt());

    Tap("evolveBtn");
    // Evolving arms the prompt by itself. It has to be taken here, or the last check could not
    // tell it from one armed by the soldier.
    EXPECT_TRUE(TakeRatingPrompt());
    // The new age starts with its third soldier locked, so the slot can be bought again without
    // arming the prompt.
    EXPECT_FALSE(Shows("slot3/unlockedObj"));
    Tap("slot3/unlockBtn");
    EXPECT_TRUE(CampaignService().IsCharacterUnlocked(10203));
    EXPECT_FALSE(TakeRatingPrompt());
}

TEST_F(UpgradesTest, EvolvingLeadsThroughEveryAgeAndEndsAtTheLast) {
    BeRich();
    // A new game is in age 101, so these are the ten ages that follow it.
    for (int ageId = 102; ageId <= 111; ++ageId) {
        const std::string name = GetLocalizedString("age_name_" + std::to_string(ageId));
        EXPECT_EQ(game->TextOf("nextAge/ageNameTxt"), name);
        EXPECT_EQ(game->TextOf("evolveBtn/costTxt"),
                  CampaignService().GetAgeUnlockCost(ageId).GetValueTextInNormal(false, Rounding::up));
        // One hold may advance only one age: after a second evolution the current age would no
        // longer carry the name read before.
        game->Hold("evolveBtn", 0.8);
        EXPECT_EQ(game->TextOf("currentAge/ageNameTxt"), name);
        Inspect("upgrades_" + std::to_string(ageId));
    }
    EXPECT_FALSE(Shows("evolveBtn"));
    EXPECT_FALSE(Shows("nextAge"));
}

TEST_F(UpgradesTest, ComingBackShowsWhatChangedMeanwhile) {
    Tap("mainBtn");
    // The cheat counts ages from 1, so 5 is the age with id 105. It is set while another screen is
    // open, and the upgrades screen has to pick it up on its return.
    CampaignService().OnCheatAllyAge(5);
    Tap("upgradeBtn");
    EXPECT_EQ(game->TextOf("currentAge/ageNameTxt"), GetLocalizedString("age_name_105"));
}

TEST_F(UpgradesTest, TheHandStaysOnItsButtonUntilThatPurchaseOrThePlayerLeaves) {
    const std::string hand = "screen_upgrades/tutorialHand";
    BeRich();
    // Each hook is a pointer to a member function, paired with the button its hand should point
    // at.
    for (const auto& [hook, button] : {std::pair{&ScreenUpgrades::ShowTutorialHandFoodProduction, "foodEnhanceBtn"},
                                       {&ScreenUpgrades::ShowTutorialHandHeathTower, "towerEnhanceBtn"},
                                       {&ScreenUpgrades::ShowTutorialHandEvolve, "evolveBtn"}}) {
        (View<ScreenUpgrades>().*hook)().Forget();
        // The hook's task was started without being awaited, so it needs some frames to put the
        // hand in place.
        game->RunFrames(11);
        EXPECT_TRUE(Points(hand, game->Require(button))) << button;
        EXPECT_THAT(TextsUnderHand(game->Require(hand)), IsEmpty()) << button;
        Tap(button);
        EXPECT_FALSE(Shows(hand)) << button;
    }

    View<ScreenUpgrades>().ShowTutorialHandAtUnlockCharacter(2).Forget();
    // A second request while the hand is waiting at slot 2 must not draw it away from there.
    View<ScreenUpgrades>().ShowTutorialHandAtUnlockCharacter(4).Forget();
    game->RunFrames(11);
    EXPECT_TRUE(Points(hand, game->Require("slot2/unlockBtn")));
    EXPECT_THAT(TextsUnderHand(game->Require(hand)), IsEmpty());
    Inspect("upgrades_hand");
    // The evolution bought in the loop armed the rating prompt. It is used up here, before the way
    // back to the main menu.
    TakeRatingPrompt();
    Tap("mainBtn");
    Tap("upgradeBtn");
    EXPECT_FALSE(Shows(hand));
}

TEST_F(UpgradesTest, TheBackdropDriftsWithoutEverUncoveringTheScreen) {
    const Engine::SceneObject& pattern = game->Require("screen_upgrades/imageBG");
    const Engine::Rect screen = game->Require("screen_upgrades").WorldRect();
    // Samples the drift over 20 seconds. At each sample the pattern must have moved, its left edge
    // must not lie inside the screen, and its upper edge must stay level with the screen's.
    for (int step = 0; step < 5; ++step) {
        const Engine::Vec2 corner = pattern.WorldRect().Min;
        game->Wait(4);
        EXPECT_NE(pattern.WorldRect().Min, corner);
        EXPECT_LE(pattern.WorldRect().Min.x, screen.Min.x);
        EXPECT_NEAR(pattern.WorldRect().Max.y, screen.Max.y, 0.01);
        EXPECT_LT(pattern.Size().x, screen.Size().x * 1.5f);
    }
}

}  // namespace
