/*
 * Plays the gem and the boss dungeon through the same tests and checks what a win, a loss or an
 * early exit does to keys, gems and the level reached. A fixture templated on the test parameter
 * writes the tables, starts the game and notes the gems held; its helpers turn the dungeon type
 * into screen, button and dialog names. Tests walk from the menu through the hub and the level
 * dialog into battle, strike enemies directly, and compare Progress() and Reported() afterwards.
 * Others follow the daily keys, the ads and the quest hint.
 */
#include "Engine/Scene/Scene.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Dungeon/UI/ModalDungeonSelectLevel.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Quest/QuestDirectionService.h"
#include "Support/BattleTest.h"

#include <tuple>
#include <type_traits>

namespace {

using Dungeon::DungeonType;
using Money::MoneyType;
using ::testing::ElementsAre;

// The outcomes of a battle as Reported() lists them, one entry for each battle that ended.
constexpr int LOST = 0;
constexpr int WON = 1;
constexpr int QUIT = 2;
constexpr int DAY = 24 * 3600;

/// Each dungeon has three levels that send two enemies. The first pays 40 gems and the second nothing. `Param` is the
/// dungeon, or a pair of the dungeon and a case.
template <class Param>
class DungeonBattle : public Testing::BattleTest, public ::testing::WithParamInterface<Param> {
protected:
    // Both dungeons get the same reward list, so the expected gems hold for either. Only the
    // enemies differ: the gem level sends one after 1 s and one with its second wave, the boss
    // level names two characters with levels of their own. Gems are read after Start(), as
    // Progress() reports the gain and not the total.
    void SetUp() override {
        const std::string rewards = R"([
          {"level": 1, "reward": {"resourceType": "money", "resourceId": "gem", "resourceValue": 40}},
          {"level": 3, "reward": {"resourceType": "money", "resourceId": "gem", "resourceValue": 90}}])";
        assets.Write("Dungeon.DungeonConfigData.json",
                     R"({"gemRewards": )" + rewards + R"(, "bossRewards": )" + rewards + R"(,
          "gemLevels": [{"level": 1, "foodProduction": 2, "allyAgeId": 103, "enemyAgeId": 102, "spawnData": [
            {"waveId": 1, "characterId": 1, "number": 1, "delayTime": 1},
            {"waveId": 2, "characterId": 2, "number": 1, "delayTime": 2}]}],
          "bossLevels": [{"level": 1, "levelCampaignConfigs": [
            {"characterId": 10, "characterLevel": 2}, {"characterId": 11, "characterLevel": 3}]}]})");
        assets.Write("UnlockFeature.UnlockFeatureConfigData.json", "{}");
        Start();
        gemsBefore = Held(MoneyType::gem);
    }

    static DungeonType Type() {
        // The choice has to be made at compile time: std::get does not compile for a bare
        // DungeonType, and the branch not taken is dropped. GetParam() is qualified because names
        // from a base that depends on Param are not looked up otherwise.
        if constexpr (std::is_same_v<Param, DungeonType>) {
            return DungeonBattle::GetParam();
        } else {
            return std::get<DungeonType>(DungeonBattle::GetParam());
        }
    }
    static bool IsGem() { return Type() == DungeonType::gem_dungeon; }
    static std::string Name() { return Engine::EnumName(Type()); }
    static std::string Entry(const std::string& part) { return (IsGem() ? "gemDungeon/" : "bossDungeon/") + part; }
    static std::string Result() { return "modal_" + Name() + "_result"; }
    static MoneyType Key() { return Dungeon::DungeonService::GetDungeonKey(Type()); }
    static int Held(MoneyType type) { return PlayerService::MoneyService().GetMoney(type).GetValueInInteger(); }
    static void LoseKeys() {
        // Takes away exactly what is held, so it ends at zero from any number of keys.
        PlayerService::MoneyService().SubMoney(Key(), PlayerService::MoneyService().GetMoney(Key()));
    }

    void OpenHub() {
        Tap("dungeonBtn");
        WaitForScreen("screen_dungeons");
    }

    void OpenLevels() {
        OpenHub();
        Tap(Entry("enterBtn"));
        WaitForModal("modal_dungeon_select_level");
    }

    void Enter() {
        OpenLevels();
        Tap("modal_dungeon_select_level/enterBtn");
        WaitForScreen("screen_" + Name());
    }

    // Has to come before KillEnemies() where a win is wanted. With a wave still to come, killing
    // those on the field does not end the gem battle.
    void WaitForBothEnemies() {
        WaitUntil([] { return Living(Side::enemy).size() == 2; });
    }

    // Strikes those alive at the moment of the call; an enemy that arrives later is not touched.
    static void KillEnemies() {
        for (auto* enemy : Living(Side::enemy)) {
            Strike(*enemy);
        }
    }

    void CloseResult() {
        Tap(Result() + "/closeBtn");
        WaitForScreen("screen_main_menu");
        EXPECT_FALSE(Shows(Result()));
    }

    // Waits for exactly one key, so the caller must hold none beforehand. LoseKeys() sees to that.
    void WatchKeyAd() {
        Tap(Entry("enterAdBtn"));
        WaitUntil([] { return Held(Key()) == 1; });
        // The next ad has to load.
        game->Wait(1);
    }

    /// Keys, gems won and the level reached.
    std::vector<int> Progress() const {
        // A battle starts from {2, 0, 1}. {1, 40, 2} means that one key went, the first level paid
        // its 40 gems and level 2 opened.
        return {Held(Key()), Held(MoneyType::gem) - gemsBefore,
                PlayerService::DungeonService().GetLevelReached(Type())};
    }

    int gemsBefore = 0;
};

const auto BOTH = ::testing::Values(DungeonType::gem_dungeon, DungeonType::boss_dungeon);

using DungeonPlay = DungeonBattle<DungeonType>;

INSTANTIATE_TEST_SUITE_P(Both, DungeonPlay, BOTH, [](const auto& info) { return Engine::EnumName(info.param); });

TEST_P(DungeonPlay, AWinSpendsOneKeyPaysItsLevelAndOpensTheNextWhateverDiesAfterIt) {
    Enter();
    WaitForBothEnemies();
    // The gem table names character 2 of age 102, which appears as 10202 without a level. A boss
    // keeps the id 11 and the level 3 from its own table.
    EXPECT_EQ(Living(Side::enemy).at(1)->characterId, IsGem() ? 10202 : 11);
    EXPECT_EQ(Living(Side::enemy).at(1)->Level(), IsGem() ? 0 : 3);
    Strike(*Living(Side::enemy).front());
    EXPECT_EQ(game->TextOf("enemyRemainTxt"), "1/2");
    SendSoldier();
    // The gem level sets the allies' age to 103, so the first soldier is 10301; the boss level
    // sets none and 10101 comes.
    EXPECT_EQ(Living(Side::ally).back()->characterId, IsGem() ? 10301 : 10101);
    EXPECT_TRUE(Shows("spawnCard3/claimBtn"));
    Inspect(Name() + "_battle");
    // The key is still there in the middle of the battle: it is the win that spends it, not the
    // entry.
    EXPECT_THAT(Progress(), ElementsAre(2, 0, 1));

    KillEnemies();
    // The battle is already won when the own side falls, and this must not turn the result around.
    for (auto* ally : Living(Side::ally)) {
        Strike(*ally);
    }
    WaitForModal(Result());
    game->Wait(3);
    EXPECT_TRUE(Shows("titleWin"));
    EXPECT_EQ(game->TextOf("gemEarnTxt"), "40");
    Inspect(Name() + "_won");
    CloseResult();
    EXPECT_THAT(Progress(), ElementsAre(1, 40, 2));
    EXPECT_THAT(Reported(), ElementsAre(WON));
}

// One moment for the last enemy to fall after the own tower, with the outcome expected of it.
struct LastEnemy {
    const char* Name;
    /// The seconds between the fall of the own tower and that of the last enemy.
    double Seconds;
    bool Won;
};

class DungeonPlayLastEnemy : public DungeonBattle<std::tuple<DungeonType, LastEnemy>> {};

TEST_P(DungeonPlayLastEnemy, WinsOnlyInTheDefeatPauseAndALossCostsNothing) {
    const LastEnemy& last = std::get<LastEnemy>(GetParam());
    Enter();
    WaitForBothEnemies();
    Strike(Tower(Side::ally));
    // The defeat is not final at once. An enemy killed 1 s after the tower fell still makes it a
    // win, one killed after 2.5 s comes too late.
    game->Wait(last.Seconds);
    KillEnemies();
    WaitForModal(Result());
    game->Wait(3);
    // Exactly one dialog may be open, so a win and a loss cannot both have been announced.
    EXPECT_THAT(game->Modals(), ElementsAre(Result()));
    EXPECT_EQ(Shows("titleWin"), last.Won);
    EXPECT_EQ(Shows("titleLose"), !last.Won);
    EXPECT_EQ(Shows("rewardObj"), last.Won);
    if (!last.Won) {
        Inspect(Name() + "_lost");
    }
    CloseResult();
    // A loss leaves both keys, pays nothing and opens no level.
    EXPECT_THAT(Progress(), last.Won ? ElementsAre(1, 40, 2) : ElementsAre(2, 0, 1));
    EXPECT_THAT(Reported(), ElementsAre(last.Won ? WON : LOST));
}

INSTANTIATE_TEST_SUITE_P(Both, DungeonPlayLastEnemy,
                         ::testing::Combine(BOTH, ::testing::Values(LastEnemy{"FallsInTheDefeatPause", 1, true},
                                                                    LastEnemy{"FallsAfterTheDefeat", 2.5, false})),
                         [](const auto& info) {
                             return Engine::EnumName(std::get<DungeonType>(info.param)) + "_" +
                                    std::get<LastEnemy>(info.param).Name;
                         });

TEST_P(DungeonPlay, LeavingKeepsTheKeyButLeavingDuringTheVictoryPausePaysOnce) {
    Enter();
    WaitUntil([] { return !Living(Side::enemy).empty(); });
    if (IsGem()) {
        // The field is empty, but a wave is still to come.
        KillEnemies();
    }
    QuitBattle();
    EXPECT_THAT(Progress(), ElementsAre(2, 0, 1));

    Enter();
    WaitForBothEnemies();
    KillEnemies();
    QuitBattle();
    // Outlasts the victory pause that was cut short, so a result dialog or a second payment
    // arriving late would be noticed.
    game->Wait(3);
    EXPECT_FALSE(Shows(Result()));
    EXPECT_THAT(Progress(), ElementsAre(1, 40, 2));
    EXPECT_THAT(Reported(), ElementsAre(QUIT, WON));
    EXPECT_THAT(Reported("food_spent"), ElementsAre(0, 0)) << "nobody was sent";
}

TEST_P(DungeonPlay, ALevelWithoutARewardShowsNoneAndItsResultWaitsForAnotherDialog) {
    // Level 2 is made reachable, yet the dialog opens on level 1: it shows that level's 40 gems
    // and no way back. Level 2 is then the last one offered.
    PlayerService::DungeonService().CheatDungeonLevel(GetParam(), 2);
    OpenLevels();
    EXPECT_EQ(game->TextOf("reward/valueTxt"), "40");
    EXPECT_FALSE(Shows("previousLevelBtn"));
    Inspect(Name() + "_levels");
    Tap("nextLevelBtn");
    EXPECT_EQ(game->TextOf("levelSelectingTxt"), "Level 2");
    EXPECT_FALSE(Shows("nextLevelBtn"));
    EXPECT_FALSE(Shows("modal_dungeon_select_level/reward"));

    Tap("modal_dungeon_select_level/enterBtn");
    WaitForScreen("screen_" + Name());
    WaitForBothEnemies();
    KillEnemies();
    game->Wait(1.9);
    // The other dialog opens 1.9 s after the last kill, and the result still has to come up.
    UIService::OpenModal(UI::ModalType::modal_booster);
    WaitForModal(Result());
    EXPECT_FALSE(Shows("rewardObj"));
    EXPECT_THAT(Progress(), ElementsAre(1, 0, 3));
}

TEST_P(DungeonPlay, WithoutAKeyTheHubOffersTwoAdsThenTheShopUntilMidnight) {
    OpenLevels();
    // The keys vanish while the level dialog is open. Its enter button must then start no battle,
    // which is why the hub is still the screen below.
    LoseKeys();
    Tap("modal_dungeon_select_level/enterBtn");
    Tap("modal_dungeon_select_level/closeBtn");
    EXPECT_EQ(game->Screen(), "screen_dungeons");
    Inspect(Name() + "_hub_ad");

    for (int ad = 0; ad < 2; ++ad) {
        WatchKeyAd();
        EXPECT_TRUE(Shows(Entry("enterBtn")));
        LoseKeys();
    }
    EXPECT_TRUE(Shows(Entry("moreKeyBtn")));
    EXPECT_FALSE(Shows(Entry("enterAdBtn")));
    Inspect(Name() + "_hub_shop");

    // Half a day carries the clock just past midnight: the countdown starts again at 23:59, and
    // keys as well as ads are renewed.
    game->Skip(DAY / 2);
    game->Wait(2.5);
    EXPECT_EQ(game->TextOf(Entry("keyRemain")), "2");
    EXPECT_THAT(game->TextOf("timeRemain"), ::testing::HasSubstr("23:59"));
    LoseKeys();
    WatchKeyAd();

    // Two days back lies a day never given, which is given; back on this one nothing comes again, and meanwhile the
    // countdown runs past the days given.
    game->Skip(-2.0 * DAY);
    game->Wait(2.5);
    EXPECT_EQ(game->TextOf(Entry("keyRemain")), "2");
    // 71:59 is the 23:59 that was left of the later day plus the 48 hours gone back.
    EXPECT_THAT(game->TextOf("timeRemain"), ::testing::HasSubstr("71:59"));
    Inspect(Name() + "_hub_set_back");
    LoseKeys();
    game->Skip(2.0 * DAY);
    game->Wait(2.5);
    EXPECT_EQ(game->TextOf(Entry("keyRemain")), "0");
    EXPECT_THAT(game->TextOf("timeRemain"), ::testing::HasSubstr("23:59"));
    WatchKeyAd();

    Quit();
    // Lets the day turn while the game is closed. The next start has to renew the keys and clear
    // the count of watched ads.
    options.Now += std::chrono::seconds{DAY};
    Start();
    OpenHub();
    EXPECT_EQ(game->TextOf(Entry("keyRemain")), "2");
    EXPECT_EQ(PlayerService::DungeonService().GetWatchedAdNumber(GetParam()), 0);
}

TEST_P(DungeonPlay, ItsQuestLeadsToTheHubAndPointsAtIt) {
    const auto quest = IsGem() ? Quest::QuestType::clear_dungeon_gem : Quest::QuestType::clear_dungeon_boss;
    Singleton::Of<Quest::QuestDirectionService>().GoToDirection(quest).Forget();
    game->Wait(0.5);
    // The hand has to lie within the button's rectangle, not merely be visible somewhere on the
    // hub.
    EXPECT_TRUE(game->Require(Entry("enterBtn"))
                    .WorldRect()
                    .Contains(game->Require("screen_dungeons/tutorialHand").WorldPosition()));

    Tap(Entry("enterBtn"));
    // Calls the dialog's hint directly. With the hand on show, the enter button must still lead
    // into battle.
    Engine::App().Scene().FindByType<Dungeon::ModalDungeonSelectLevel>()->ShowTutorialEnterDungeon();
    Inspect(Name() + "_hand");
    Tap("modal_dungeon_select_level/enterBtn");
    WaitForScreen("screen_" + Name());
}

}  // namespace
