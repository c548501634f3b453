/*
 * Fights campaign battles on tiny tables whose outcome can be worked out by hand, then checks the
 * gold, the progress and the reported events. Gold gathers during a battle and is paid when the
 * battle is left, not when the result appears. Tests therefore call Start again before they look
 * at Earned, which also shows that the payment outlasts a restart. After a tower falls there is a
 * pause before the result, and many cases turn on what happens within it.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Campaign/GoldDrop.h"
#include "Scripts/Campaign/UI/CampaignProgressElement.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Effect/EffectMessages.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/BattleTest.h"

#include <fmt/format.h>

#include <set>

namespace {

using MessagePubSub::MessageId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* RESULT = "modal_campaign_result";
constexpr const char* ONE_ENEMY = R"({"waveId": 1, "delayTime": 1, "characterId": 1, "number": 1})";
// The delay of 900 seconds outlasts these tests, so no enemy disturbs the towers or adds a gold
// drop.
constexpr const char* NO_ENEMY_YET = R"({"waveId": 1, "delayTime": 900, "characterId": 1, "number": 1})";
// Damage to the enemy tower pays one gold a point, so a fallen tower is worth exactly this much.
constexpr int TOWER_HEALTH = 100;
constexpr int DROP = 7;
// The outcomes that battle reports carry. QUIT also covers a game that is closed before the battle
// is decided.
constexpr int LOST = 0;
constexpr int WON = 1;
constexpr int QUIT = 2;

/// One food a second, a soldier who costs 3 and beats an enemy, and towers that fall to four blows.
class CampaignBattle : public Testing::BattleTest {
protected:
    void StartWithWaves(const std::string& waves) {
        assets.Write("Campaign.CampaignConfigData.json", fmt::format(R"({{"waves": [{}],
          "loopWaves": [{{"waveId": 4, "characterId": 1, "number": 1}}],
          "foodProduction": [{{"ageId": 101, "baseValue": 1}}],
          "towerHealth": [{{"ageId": 101, "baseValue": {}}}],
          "goldDrops": [{{"characterId": 10101, "goldDrop": {}}}],
          "foodStart": [{{"ageId": 101, "foodStart": 2}}]}})",
                                                                     waves, TOWER_HEALTH, DROP));
        // An ally blow of 25 kills an enemy, who has 25 health, at once and fells a tower of 100
        // in four. A soldier's 200 health would take eight blows. With 2 food at the start and one
        // more a second, the first soldier can be paid for after a second.
        assets.Write("Character.CharacterDataConfig.json", R"({
          "characterStats": [{"characterId": 10101, "foodSpawn": 3, "stats": [
            {"statType": "attack", "allyStat": 25, "enemyStat": 25},
            {"statType": "health", "allyStat": 200, "enemyStat": 25},
            {"statType": "move_speed", "allyStat": 12, "enemyStat": 4},
            {"statType": "attack_range", "allyStat": 4, "enemyStat": 4},
            {"statType": "attack_speed", "allyStat": 0.1, "enemyStat": 0.1}]}],
          "towerStats": [{"ageId": 101, "stats": [{"statType": "health", "enemyStat": 100}]}]})");
        Start();
        // Taken once the game runs, so that Earned counts from here. Later calls of Start alone
        // leave it unchanged and measure against the same amount.
        goldBefore = Gold();
    }

    void FightWaves(const std::string& waves) {
        StartWithWaves(waves);
        Fight();
    }

    int Earned() const { return Gold() - goldBefore; }
    // Reads the number on the battle screen, so it works only while that text shows one; stoi
    // throws on anything else.
    int Food() const { return std::stoi(game->TextOf("foodValueTxt")); }

    int goldBefore = 0;
};

TEST_F(CampaignBattle, AWinPaysForKillsAndTowerDamageAndOpensTheNextEnemy) {
    FightWaves(ONE_ENEMY);
    EXPECT_FALSE(Shows("spawnCard2")) << "not bought";
    Inspect("battle_first");
    SendSoldier();
    // The battle begins with 2 food, a third has grown by the time the soldier is sent, and the
    // soldier costs all 3.
    EXPECT_EQ(Food(), 0);
    WaitForModal(RESULT, 20);
    EXPECT_TRUE(Shows("titleWin") && !Shows("titleLose"));
    EXPECT_EQ(game->TextOf("modal_campaign_result/goldEarnTxt"), std::to_string(DROP + TOWER_HEALTH));
    // The result only announces the gold. Nothing is paid until the dialog is closed.
    EXPECT_EQ(Earned(), 0);
    Inspect("battle_won");

    Tap("modal_campaign_result/closeBtn");
    WaitForScreen("screen_main_menu");
    EXPECT_TRUE(Shows("activity_toast_reward"));
    Start();
    EXPECT_EQ(Earned(), DROP + TOWER_HEALTH);
    EXPECT_EQ(PlayerService::CampaignService().EnemyAgeSelected(), 2);
    EXPECT_THAT(Events("battle_start"), SizeIs(1));
    EXPECT_THAT(Reported(), ElementsAre(WON));
    EXPECT_THAT(Reported("stage_id"), ElementsAre(1));
    EXPECT_THAT(Reported("food_spent"), ElementsAre(3)) << "what the soldier cost, whatever the battle began with";
}

TEST_F(CampaignBattle, SendingNobodyLosesAndChangesNoProgress) {
    FightWaves(ONE_ENEMY);
    WaitForModal(RESULT, 30);
    EXPECT_TRUE(Shows("titleLose") && !Shows("titleWin"));
    EXPECT_FALSE(Shows("adX2Btn")) << "an ad that doubles no gold";
    Inspect("battle_lost");
    Tap("modal_campaign_result/closeBtn");
    WaitForScreen("screen_main_menu");
    EXPECT_FALSE(Shows("activity_toast_reward")) << "a toast of no gold";
    Start();
    EXPECT_EQ(Earned(), 0);
    // A defeat must not unlock the next enemy, so the age reached stays at 1.
    EXPECT_EQ(PlayerService::CampaignService().EnemyAgeReached(), 1);
    EXPECT_THAT(Reported(), ElementsAre(LOST));
}

TEST_F(CampaignBattle, OnlyAnAdWatchedToTheEndDoublesTheGold) {
    FightWaves(NO_ENEMY_YET);
    FinishCampaignBattle(true);
    Tap("adX2Btn");
    WaitUntil([this] { return Shows("rewarded_ad"); });
    // Closing the ad early earns nothing: the result stays open, unpaid, and can be tapped again.
    Tap("rewarded_ad/closeBtn");
    game->Wait(6);
    EXPECT_THAT(game->Modals(), ElementsAre(RESULT));
    EXPECT_EQ(Earned(), 0);

    Tap("adX2Btn");
    // Nobody closes the ad this time. It runs to its end, and the game then returns to the menu by
    // itself.
    WaitForScreen("screen_main_menu");
    EXPECT_EQ(Engine::App().Time().TimeScale, 1);
    Start();
    // No enemy came, so there is no drop to count, only the tower's 100 gold doubled.
    EXPECT_EQ(Earned(), 2 * TOWER_HEALTH);
    EXPECT_THAT(Reported("coin_ad"), ElementsAre(1));
}

TEST_F(CampaignBattle, PauseHoldsFoodAndEnemiesUntilResume) {
    FightWaves(ONE_ENEMY);
    Tap("pauseBtn");
    const int food = Food();
    // A touch on the paused battle must not set it going again; the food and enemy counts below
    // would show it.
    game->Touch({40, 1000});
    game->Wait(3);
    EXPECT_EQ(Food(), food);
    // Living counts the tower too. The one here is the enemy tower, and the second after resuming
    // is the enemy whose one-second delay the pause had held.
    EXPECT_THAT(Living(Side::enemy), SizeIs(1));
    Inspect("battle_paused");

    Tap("resumeBtn");
    game->Wait(2);
    EXPECT_GT(Food(), food);
    EXPECT_THAT(Living(Side::enemy), SizeIs(2));
}

struct Exit {
    const char* Name;
    /// The side whose tower falls first, and the seconds that then pass.
    std::optional<Character::CharacterType> Fallen;
    double Seconds;
    // If set, the test skips QuitBattle and goes straight to Start, as if the game had been closed
    // in the middle of the battle.
    bool ClosesGame;
    int Outcome;
};

class CampaignBattleExit : public CampaignBattle, public ::testing::WithParamInterface<Exit> {};

TEST_P(CampaignBattleExit, PaysAndReportsOnce) {
    const Exit& exit = GetParam();
    FightWaves(NO_ENEMY_YET);
    Strike(Tower(Side::enemy), 30);
    if (exit.Fallen) {
        Strike(Tower(*exit.Fallen));
    }
    game->Wait(exit.Seconds);
    if (!exit.ClosesGame) {
        // The three seconds after quitting outlast the pause, so a result still due from the
        // fallen tower would show up here.
        QuitBattle();
        game->Wait(3);
        EXPECT_FALSE(Shows(RESULT));
    }
    Start();
    // The first strike has already taken 30 of the 100, so felling the tower adds only the other
    // 70. A win pays 100, not 130.
    EXPECT_EQ(Earned(), exit.Outcome == WON ? TOWER_HEALTH : 30);
    EXPECT_THAT(Reported(), ElementsAre(exit.Outcome));
}

// A victory counts as soon as the enemy tower falls, so leaving one second later is still WON. A
// defeat counts only when its pause is over: one second after the own tower falls the battle can
// still be QUIT, after three it is LOST.
INSTANTIATE_TEST_SUITE_P(
    , CampaignBattleExit,
    ::testing::Values(Exit{"QuitWhileFighting", {}, 0, false, QUIT},
                      Exit{"QuitAsTheOwnTowerFalls", Character::CharacterType::ally, 1, false, QUIT},
                      Exit{"QuitInTheVictoryPause", Character::CharacterType::enemy, 1, false, WON},
                      Exit{"GameClosedWhileFighting", {}, 0, true, QUIT},
                      Exit{"GameClosedOnTheDefeat", Character::CharacterType::ally, 3, true, LOST},
                      Exit{"GameClosedOnTheVictory", Character::CharacterType::enemy, 3, true, WON}),
    [](const auto& info) { return info.param.Name; });

TEST_F(CampaignBattle, TheResultWaitsForADialogInTransition) {
    FightWaves(NO_ENEMY_YET);
    Strike(Tower(Side::enemy));
    // Stops just short of the moment when the result is due, so that the settings dialog is still
    // opening when it comes. The result must wait and then open on top.
    game->Wait(1.95);
    UIService::OpenModal(UI::ModalType::modal_setting);
    game->Wait(2);
    EXPECT_THAT(game->Modals(), ElementsAre("modal_setting", RESULT));
}

TEST_F(CampaignBattle, ClosingTheBoosterDialogBringsNoSecondResult) {
    FightWaves(NO_ENEMY_YET);
    Strike(Tower(Side::enemy));
    for (int closed = 0; closed < 2; ++closed) {
        // The message is published without any booster dialog. The first one falls into the
        // victory pause, the second comes with the result already open, and the two waits together
        // run past the pause's own end. One result must show each time.
        MessageExtension::Pub(MessagePubSub::TutorialMessageId::on_modal_close, "modal_booster");
        game->Wait(1.5);
        EXPECT_THAT(game->Modals(), ElementsAre(RESULT));
    }
}

struct Falls {
    const char* Name;
    /// The tower that falls first, and the seconds before the other falls too.
    Character::CharacterType First;
    double Seconds;
    bool Won;
};

// Covers both towers falling in one battle. An enemy tower that falls within the defeat pause
// turns the defeat into a win, but after the pause it changes nothing. An own tower that falls
// after the win cannot take the win back.
class CampaignBattleFalls : public CampaignBattle, public ::testing::WithParamInterface<Falls> {};

TEST_P(CampaignBattleFalls, OnlyAWinOrTheEndOfTheDefeatPauseDecidesAndTheResultComesOnce) {
    const Falls& falls = GetParam();
    FightWaves(NO_ENEMY_YET);
    // Puts a soldier on the field, so that the check for departed losers has somebody to find.
    SendSoldier();
    Strike(Tower(falls.First));
    game->Wait(falls.Seconds);
    Strike(Tower(falls.First == Side::ally ? Side::enemy : Side::ally));
    game->Wait(5);
    EXPECT_THAT(game->Modals(), ElementsAre(RESULT));
    EXPECT_EQ(Shows("titleWin"), falls.Won);
    EXPECT_EQ(PlayerService::CampaignService().EnemyAgeReached(), falls.Won ? 2 : 1);
    if (!falls.Won) {
        EXPECT_THAT(Living(Side::ally), IsEmpty()) << "the losers leave uncounted";
    }
    const int shown = std::stoi(game->TextOf("modal_campaign_result/goldEarnTxt"));
    Tap("modal_campaign_result/closeBtn");
    WaitForScreen("screen_main_menu");
    // Gives a second result or payment time to arrive before the gold and the reports are counted.
    game->Wait(3);
    Start();
    EXPECT_EQ(Earned(), shown);
    EXPECT_THAT(Reported(), ElementsAre(falls.Won ? WON : LOST));
}

INSTANTIATE_TEST_SUITE_P(
    , CampaignBattleFalls,
    ::testing::Values(Falls{"EnemyTowerFallsInTheDefeatPause", Character::CharacterType::ally, 1, true},
                      Falls{"EnemyTowerFallsAfterTheDefeat", Character::CharacterType::ally, 3, false},
                      Falls{"OwnTowerFallsAfterTheWin", Character::CharacterType::enemy, 1, true}),
    [](const auto& info) { return info.param.Name; });

TEST_F(CampaignBattle, AWaveEndsWithItsBattle) {
    FightWaves(R"({"waveId": 1, "delayTime": 2, "characterId": 1, "number": 50})");
    // More than two living means the tower and at least two of the fifty, so the wave is broken
    // off with most of it still to come.
    WaitUntil([] { return Living(Side::enemy).size() > 2; });
    QuitBattle();
    game->Wait(1);
    EXPECT_THAT(Engine::App().Scene().FindAllByType<Character::CharacterBridge>(), IsEmpty());
    Fight();
    game->Wait(1);
    // Only the new tower stands, as the new wave's first enemy is due after two seconds. Leftovers
    // of the old wave would raise the count.
    EXPECT_THAT(Living(Side::enemy), SizeIs(1));
}

TEST_F(CampaignBattle, EachWaveComesOnceAndTheBarFollows) {
    StartWithWaves(R"({"waveId": 1, "delayTime": 1, "characterId": 1, "number": 1},
                      {"waveId": 2, "delayTime": 0, "characterId": 1, "number": 2},
                      {"waveId": 3, "delayTime": 1, "characterId": 1, "number": 1, "isHardWave": true})");
    std::vector<int> released;
    // Subscribed before the battle begins, so that the first wave cannot be missed.
    MessageExtension::Sub(MessageId::update_wave_text_change, [&](int wave) { released.push_back(wave); });
    Fight();
    const auto fill = [this] { return game->Require("waveBar/fillImg").GetComponent<Engine::Image>()->FillAmount; };
    game->Wait(0.9);
    EXPECT_THAT(released, IsEmpty());
    // The first wave is not out yet, but the bar already moves towards it.
    EXPECT_THAT(fill(), ::testing::AllOf(::testing::Gt(0), ::testing::Le(0.5f)));

    game->Wait(4.5);
    EXPECT_THAT(released, ElementsAre(1, 2, 3));
    // The enemy tower and the 1 + 2 + 1 enemies of the three waves, none of whom has been fought.
    EXPECT_THAT(Living(Side::enemy), SizeIs(1 + 4));
    EXPECT_FLOAT_EQ(fill(), 1);
    EXPECT_TRUE(Shows("elementSample#3/activeObj") && Shows("elementSample#3/activeBossObj"));
    EXPECT_FALSE(Shows("elementSample#2/activeBossObj"));
}

TEST_F(CampaignBattle, AWaveMarkerFadesOutBeforeItReachesTheCapsOfTheBar) {
    std::string waves;
    for (int wave = 1; wave <= 6; ++wave) {
        // The leading placeholder is the comma between two waves. It stays empty before the first,
        // so the list remains valid JSON.
        waves += fmt::format(R"({}{{"waveId": {}, "delayTime": 1, "characterId": 1, "number": 1}})",
                             wave > 1 ? "," : "", wave);
    }
    StartWithWaves(waves);
    Fight();
    const Engine::Rect caps[] = {game->Require("waveBar/leftCap").WorldRect(),
                                 game->Require("waveBar/rightCap").WorldRect()};
    std::set<int> seen;
    // Looks at the bar after every third of 360 frames, 120 times in all, while the markers of the
    // six waves move along it.
    for (int frame = 0; frame < 6 * 60; frame += 3) {
        game->RunFrames(3);
        for (const auto* marker : Engine::App().Scene().FindAllByType<Campaign::CampaignProgressElement>()) {
            // A marker that is disabled or fully faded cannot be seen, so it may lie over a cap.
            if (!marker->IsActiveAndEnabled() || marker->Node().GetComponent<Engine::CanvasGroup>()->Alpha == 0) {
                continue;
            }
            const Engine::Rect badge = marker->Node().WorldRect();
            EXPECT_FALSE(badge.Overlaps(caps[0]) || badge.Overlaps(caps[1])) << "wave " << marker->WaveId();
            seen.insert(marker->WaveId());
        }
    }
    // Every wave must have been seen at least once. Without this, markers that never showed would
    // pass the overlap check.
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(CampaignBattle, TimedEffectsRaiseGoldAndFoodWhileTheyLast) {
    using Effect::CalculationType;
    FightWaves(NO_ENEMY_YET);
    const Effect::EffectData moreFood{Effect::EffectType::food_production_change, 4, CalculationType::add};
    // Switches both effects on or off, earns gold for 10 damage, and returns the food that grows
    // in two seconds. The second waited beforehand keeps the change of rate out of the
    // measurement.
    const auto foodGrownUnder = [&](bool isActive) {
        MessageExtension::Pub(MessageId::effect_campaign_gold_earn_active,
                              Effect::EffectCampaignGoldEarnMessage{isActive, CalculationType::add, 5});
        MessageExtension::Pub(MessageId::effect_food_production_active,
                              Effect::EffectFoodProductionChangeMessage{isActive, moreFood});
        Strike(Tower(Side::enemy), 10);
        game->Wait(1);
        const int before = Food();
        game->Wait(2);
        return Food() - before;
    };
    // One food a second plus the added 4 makes 5, so two seconds bring 10. Without the effect they
    // bring 2.
    EXPECT_EQ(foodGrownUnder(true), 10);
    EXPECT_EQ(foodGrownUnder(false), 2);
    // The first strike pays 10 + 5 with the gold effect on, the second a plain 10.
    EXPECT_EQ(game->TextOf("goldEarnTxt"), "25");
    EXPECT_THAT(Engine::App().Scene().FindAllByType<Campaign::GoldDrop>(), IsEmpty()) << "the coins have vanished";
}

TEST_F(CampaignBattle, TheGuideReturnsUntilASoldierHasBeenSent) {
    StartWithWaves(NO_ENEMY_YET);
    // The first battle ends without a soldier, so the guide must return in the second. That one
    // sends a soldier, and the third battle below shows no guide even after a restart.
    for (const bool sends : {false, true}) {
        Fight();
        EXPECT_TRUE(Shows("dialogTut") && !Shows("handTut"));
        game->Wait(1.5);
        EXPECT_TRUE(!Shows("dialogTut") && Shows("handTut"));
        if (sends) {
            SendSoldier();
        }
        Start();
    }
    Fight();
    EXPECT_FALSE(Shows("dialogTut"));
    game->Wait(1.5);
    EXPECT_FALSE(Shows("handTut"));
}

TEST_F(CampaignBattle, TheFoodBonusComesWithTheSecondBattleAndIsFreeOnce) {
    FightWaves(NO_ENEMY_YET);
    EXPECT_FALSE(Shows("foodStartBonusAdBtn") || Shows("x2SpeedAds"));
    QuitBattle();
    Fight();
    EXPECT_TRUE(Shows("x2SpeedAds") && Shows("tutorialHand"));
    Inspect("battle_second");

    const int bonus = std::stoi(game->TextOf("foodStartBonusAdBtn"));
    const int before = Food();
    Tap("foodStartBonusAdBtn");
    // The first bonus is credited at once, without an ad, and takes the hand away with it.
    EXPECT_EQ(Food(), before + bonus);
    EXPECT_FALSE(Shows("tutorialHand"));

    // Wave 7 does not bring the button back, wave 8 does. From then on the bonus costs an ad.
    MessageExtension::Pub(MessageId::campaign_wave_change, 7);
    EXPECT_FALSE(Shows("foodStartBonusAdBtn"));
    MessageExtension::Pub(MessageId::campaign_wave_change, 8);
    Tap("foodStartBonusAdBtn");
    WaitUntil([this] { return Shows("rewarded_ad"); });
    WaitUntil([this] { return !Shows("foodStartBonusAdBtn"); });
    // Food keeps growing by one a second, so one more than the two bonuses may have gathered.
    EXPECT_NEAR(Food(), before + 2 * bonus, 1);
}

/// The game's own tables, as a new player meets them: the first battle is won by doing as the hand shows, and only so.
class FirstBattle : public Testing::BattleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstBattle, IsWonOnlyBySendingSoldiersWithinTwoMinutes) {
    const bool sends = GetParam();
    Start();
    Fight();
    const std::string card = "spawnCard1/claimBtn";
    WaitUntil(
        [&] {
            // Sends a soldier whenever the card can be tapped. If sends is false the battle is
            // left alone, and the result must still come within the 120 seconds.
            if (sends && game->CanTap(card)) {
                game->Tap(card);
            }
            return Shows(RESULT);
        },
        120);
    WaitForModal(RESULT);
    EXPECT_EQ(Shows("titleWin"), sends);

    Tap("modal_campaign_result/closeBtn");
    WaitForScreen("screen_main_menu");
    if (sends) {
        // Asked only after a win, as a lost first battle does not have to pay for an upgrade.
        EXPECT_GE(Gold(), PlayerService::CampaignService().GetCurrentFoodCost().GetValueInInteger())
            << "the gold buys the first upgrade";
    }
}

INSTANTIATE_TEST_SUITE_P(, FirstBattle, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SendingSoldiersWins" : "SendingNobodyLoses"; });

}  // namespace
