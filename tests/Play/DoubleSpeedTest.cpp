/*
 * Plays battles under a speed-up granted by an ad and checks when its seconds are spent and when
 * the time scale moves. The fixture writes its tables, then starts the game; the tests grant the
 * buff by calling the ad-success handler, enter a battle and compare Left() and the engine's
 * TimeScale with what should remain. The expected remainders are in real seconds, as game->Wait
 * counts them, not in scaled game time.
 */
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/BattleTest.h"

namespace {

using Engine::App;
using Gameplay::GameplayMode;
using PlayerService::AdsService;

float Left() {
    return AdsService().GetRemainX2SpeedTime();
}

/// An ad gives 10 s of three times the speed, and no battle sends anybody to fight.
class DoubleSpeed : public Testing::BattleTest {
protected:
    void SetUp() override {
        assets.Write("Ads.AdsConfigData.json",
                     R"({"adConfig": [{"foodStartBonus": 1, "timeSpeedBuff": 3, "timeSpeedDuration": 10}]})");
        assets.Write("Campaign.CampaignConfigData.json",
                     R"({"waves": [{"waveId": 1, "delayTime": 900, "characterId": 1, "number": 1}],
          "foodProduction": [{"ageId": 101, "baseValue": 1}], "towerHealth": [{"ageId": 101, "baseValue": 100}],
          "foodStart": [{"ageId": 101, "foodStart": 2}]})");
        assets.Write("Dungeon.DungeonConfigData.json", R"({"gemRewards": [], "bossRewards": [],
          "gemLevels": [{"level": 1, "foodProduction": 2, "allyAgeId": 101, "enemyAgeId": 101, "spawnData": [
            {"waveId": 1, "characterId": 1, "number": 1, "delayTime": 900}]}],
          "bossLevels": [{"level": 1, "levelCampaignConfigs": [{"characterId": 10, "characterLevel": 1}]}]})");
        Start();
    }

    // The screen's name is built from the mode's, so one helper serves the three modes. The
    // opening runs on by itself after Forget(); the wait is what tells that it is done.
    void Enter(GameplayMode mode) {
        Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(mode).Forget();
        WaitForScreen("screen_" + Engine::EnumName(mode));
    }
};

class DoubleSpeedInEveryMode : public DoubleSpeed, public ::testing::WithParamInterface<GameplayMode> {};

INSTANTIATE_TEST_SUITE_P(, DoubleSpeedInEveryMode,
                         ::testing::Values(GameplayMode::campaign, GameplayMode::gem_dungeon,
                                           GameplayMode::boss_dungeon),
                         [](const auto& info) { return Engine::EnumName(info.param); });

TEST_P(DoubleSpeedInEveryMode, AnAdWatchedInTheMenuWaitsForTheBattleThatSpendsIt) {
    AdsService().OnWatchAdsX2SpeedSuccess();
    EXPECT_EQ(App().Time().TimeScale, 1);
    game->Wait(4);
    EXPECT_EQ(Left(), 10);

    Enter(GetParam());
    EXPECT_EQ(App().Time().TimeScale, 3);
    WaitUntil([] { return Left() == 7; }, 3.1);
    // About 5.5 s of battle are over after this, and 5 of the 10 are expected to be left: a second
    // just begun is not charged. Scaled time would have used up the whole 10 s.
    game->Wait(2.5);
    QuitBattle();
    EXPECT_EQ(Left(), 5) << "the seconds before leaving are spent too";
    EXPECT_EQ(App().Time().TimeScale, 1);
}

TEST_F(DoubleSpeed, ClosingTheGameInABattleKeepsWhatWasUsedUpToTheEnd) {
    AdsService().OnWatchAdsX2SpeedSuccess();
    Enter(GameplayMode::gem_dungeon);
    WaitUntil([] { return Left() == 1; }, 9.1);
    // Some 9 s are gone here and 1.5 s more exhaust the rest, so the restarted game has to find 0
    // left.
    game->Wait(1.5);
    Quit();
    Start();
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(App().Time().TimeScale, 1);
}

struct PauseAtTheWin {
    const char* Name;
    // Chooses between pausing first and striking the tower while time stands still, or striking
    // first and pausing half a second later, before the result shows.
    bool PausedBeforeTheBlow;
};

class DoubleSpeedPausedAtTheWin : public DoubleSpeed, public ::testing::WithParamInterface<PauseAtTheWin> {};

INSTANTIATE_TEST_SUITE_P(, DoubleSpeedPausedAtTheWin,
                         ::testing::Values(PauseAtTheWin{"PausedInTheVictoryPause", false},
                                           PauseAtTheWin{"PausedAsTheTowerFalls", true}),
                         [](const auto& info) { return info.param.Name; });

TEST_P(DoubleSpeedPausedAtTheWin, ResumingAWonBattleKeepsTheNormalSpeed) {
    AdsService().OnWatchAdsX2SpeedSuccess();
    Enter(GameplayMode::campaign);
    if (GetParam().PausedBeforeTheBlow) {
        Tap("pauseBtn");
        Strike(Tower(Side::enemy));
    } else {
        Strike(Tower(Side::enemy));
        game->Wait(0.5);
        Tap("pauseBtn");
    }
    EXPECT_EQ(App().Time().TimeScale, 0);
    Tap("modal_pause/resumeBtn");
    // The buff would give 3 here. The win has already ended it, so resuming must not bring back
    // the speed from before the pause.
    EXPECT_EQ(App().Time().TimeScale, 1);
    WaitForModal("modal_campaign_result");
    EXPECT_EQ(App().Time().TimeScale, 1);
}

TEST_F(DoubleSpeed, AnAdWatchedAfterTheWinWaitsForTheNextBattle) {
    Enter(GameplayMode::campaign);
    Strike(Tower(Side::enemy));
    AdsService().OnWatchAdsX2SpeedSuccess();
    EXPECT_EQ(App().Time().TimeScale, 1);
    WaitForModal("modal_campaign_result");
    EXPECT_EQ(Left(), 10);
}

TEST_F(DoubleSpeed, TheButtonCountsRealSecondsOfUnpausedBattleUntilTheBattleIsOver) {
    // The button shows from the second battle on.
    Fight();
    QuitBattle();
    AdsService().OnWatchAdsX2SpeedSuccess();
    Fight();
    WaitUntil([] { return Left() == 7; }, 3.1);

    // A scale of 0 is what the pause button sets too, and 5 s of it leave the 7 untouched.
    App().Time().TimeScale = 0;
    game->Wait(5);
    EXPECT_EQ(Left(), 7);
    App().Time().TimeScale = 3;
    // 6.1 real seconds take 6 from the 7 although the battle runs three times as fast; in game
    // time it would be 18.
    game->Wait(6.1);
    EXPECT_EQ(Left(), 1);
    EXPECT_EQ(game->TextOf("screen_campaign/x2RemainTimeTxt"), "00:01");
    Inspect("speed_running");
    game->Wait(3);
    EXPECT_EQ(App().Time().TimeScale, 1);
    EXPECT_TRUE(Shows("screen_campaign/buttonAd"));
    Inspect("speed_offer");

    AdsService().OnWatchAdsX2SpeedSuccess();
    EXPECT_EQ(App().Time().TimeScale, 3);
    game->Wait(2);
    // 2 s of the new 10 are spent before the blow, and the 4 s after it cost nothing, hence 8.
    Strike(Tower(Side::enemy));
    game->Wait(4);
    EXPECT_EQ(Left(), 8);

    AdsService().OnPurchaseX2SpeedPermanent();
    EXPECT_TRUE(Shows("screen_campaign/x2SpeedPermanentObj"));
    Inspect("speed_permanent");
}

}  // namespace
