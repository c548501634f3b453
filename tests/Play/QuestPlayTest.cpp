/*
 * Plays through main and daily quests from progress to payment, along with the feature locks and
 * notification dots that depend on them. Quest and unlock tables are written into the assets
 * before the game starts, and progress then comes mostly from published messages and only in one
 * test from a real battle. Starting again within a test keeps the saved progress, which separates
 * what is stored from what lasts for a single run.
 */
#include "Engine/Ui/ScrollView.h"
#include "Scripts/DailyQuest/DailyQuestService.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/Shop/ShopService.h"
#include "Support/BattleTest.h"
#include "Support/QuestTables.h"

namespace {

using MessagePubSub::MessageId;
using testing::Contains;
using testing::Pair;

class QuestPlayTest : public Testing::BattleTest {
protected:
    // Tapping this claims a finished quest; with an unfinished one it leads to the place where the
    // quest can be done.
    static constexpr const char* BAR = "mainQuestBar/claimableBtn";
    static constexpr const char* CLAIM_HAND = "mainQuestBar/tutorialHand";

    // Tests begin with all features open and an empty tutorial table. One that needs a lock adds
    // it afterwards with WriteUnlock.
    void SetUp() override {
        Testing::UnlockAllFeatures(assets);
        assets.Write("Tutorial.TutorialDataConfig.json", "{}");
    }

    // Reports deaths by message, so quests advance without a battle.
    static void Kill(int count) { MessageExtension::Pub(MessageId::enemy_die, count); }
    static int Gems() { return PlayerService::MoneyService().GetMoney(Money::MoneyType::gem).GetValueInInteger(); }
    // Gives "", "red" or "ad", and "redad" if both dots show at once, so a comparison with one of
    // them also proves that the other is off.
    std::string DotOn(const std::string& button) const {
        return std::string{Shows(button + "/normalNotificationObject") ? "red" : ""} +
               (Shows(button + "/adsNotificationObject") ? "ad" : "");
    }
    // Writes a table with this one feature, open from the given quest on. The doubled braces are
    // literal ones in the format string. Call it before the start that should see the lock.
    void WriteUnlock(const char* feature, int questId) {
        assets.Write("UnlockFeature.UnlockFeatureConfigData.json", fmt::format(R"({{"features": [{{"featureType": "{}",
                                     "conditions": [{{"unlockCondition": "quest", "conditionValue": {}}}]}}]}})",
                                                                               feature, questId));
    }
};

TEST_F(QuestPlayTest, ClaimingFromTheBarPaysAndLiftsTheLockOfAFeature) {
    Testing::WriteMainQuests(assets, {{"kill_enemy", 20}, {"kill_enemy", 1}});
    WriteUnlock("upgrades", 2);
    Start();
    Kill(12);
    EXPECT_EQ(game->TextOf("questIdTxt"), "Quest 1");
    EXPECT_EQ(game->TextOf("questDescriptionTxt"), "Defeat enemies 12/20");
    Tap("upgradeBtn/lockBtn");
    game->Wait(0.4);
    EXPECT_THAT(game->VisibleTexts(), Contains(Pair(testing::_, "Unlocks at quest 2")));
    Inspect("quest_doing");

    // 12 and 8 make the 20 that the first quest asks for.
    Kill(8);
    game->Wait(3);
    Inspect("quest_claimable");
    Tap(BAR);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(game->TextOf("questIdTxt"), "Quest 2");
    // The second quest needs a single kill, yet the 20 earlier ones do not count for it.
    EXPECT_FALSE(Shows("mainQuestBar/claimableObj"));
    Tap("upgradeBtn");
    EXPECT_EQ(game->Screen(), "screen_upgrades");
}

TEST_F(QuestPlayTest, ARealBattleFinishesTheQuestsThatCountIt) {
    Testing::WriteMainQuests(assets, {{"destroy_enemy_tower"}});
    Testing::WriteDailyQuests(assets, {{"enter_battle"}, {"food_collect"}, {"summon_character", 1, 1}, {"kill_enemy"}});
    Start();
    Fight();
    SendSoldier();
    // The kill quest needs an enemy to strike down, so this waits for a second one on that side
    // and takes the last.
    WaitUntil([] { return Living(Side::enemy).size() > 1; }, 30);
    Strike(*Living(Side::enemy).back());
    game->Wait(3);
    FinishCampaignBattle(true);
    Tap("modal_campaign_result/closeBtn");
    WaitForScreen("screen_main_menu");
    // Winning the battle destroys the tower that the main quest asks for.
    EXPECT_TRUE(Shows("mainQuestBar/claimableObj"));
    EXPECT_EQ(PlayerService::DailyQuestService().GetFinishedDailyQuestNumber(), 4);
    EXPECT_EQ(DotOn("dailyQuestBtn"), "red");
}

TEST_F(QuestPlayTest, TheClaimHandShowsOnceAndNotWhileTheBarIsHidden) {
    Testing::WriteMainQuests(assets, {{"kill_enemy", 1}, {"kill_enemy", 1}});
    Start();
    // The quest is finished on another screen, where the bar is hidden, so the hand has to wait
    // for the return to the menu.
    Tap("upgradeBtn");
    Kill(1);
    Tap("mainBtn");
    EXPECT_TRUE(Shows(CLAIM_HAND));
    Tap(BAR);
    // The second quest is claimable too, but the hand has already been shown.
    Kill(1);
    EXPECT_FALSE(Shows(CLAIM_HAND));
    // The new start shows that this is remembered beyond the run.
    Start();
    EXPECT_FALSE(Shows(CLAIM_HAND));
}

TEST_F(QuestPlayTest, AnUnfinishedQuestLeadsToWhereItIsDone) {
    // What a tap on the bar should lead to: the screen, the highlighted tab, and whether a
    // tutorial hand shows on that screen.
    struct Route {
        Testing::QuestRow Quest;
        std::string Screen;
        std::string Tab;
        bool HasHand;
    };
    const std::vector<Route> routes{
        {{"destroy_enemy_tower"}, "screen_main_menu", "mainBtn", false},
        {{"summon_item"}, "screen_items", "buffFunctionBtn", false},
        {{"enhance_food"}, "screen_upgrades", "upgradeBtn", true},
        {{"evolve", 102}, "screen_upgrades", "upgradeBtn", true},
        {{"clear_dungeon_boss"}, "screen_dungeons", "dungeonBtn", true},
        {{"kill_enemy"}, "screen_main_menu", "mainBtn", true},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.Quest.Type);
        // The table is rewritten before each start. No quest is ever claimed here, so the saved
        // progress stays at the first one.
        Testing::WriteMainQuests(assets, {route.Quest});
        Start();
        Tap(BAR);
        game->Wait(1);
        EXPECT_EQ(game->Screen(), route.Screen);
        EXPECT_TRUE(Shows(route.Tab + "/selected"));
        EXPECT_EQ(Shows(route.Screen + "/tutorialHand"), route.HasHand);
    }
}

TEST_F(QuestPlayTest, DailyQuestsAreClaimedWithAndWithoutAnAdAndTheDotFollows) {
    Testing::WriteDailyQuests(assets, {{"kill_enemy", 9}, {"kill_enemy", 5}, {.Type = "kill_enemy", .IsAd = true}});
    Start();
    EXPECT_EQ(DotOn("dailyQuestBtn"), "");
    Kill(1);
    // One kill finishes the ad quest alone; the others need 5 and 9.
    EXPECT_EQ(DotOn("dailyQuestBtn"), "ad");
    Inspect("daily_ad_dot");
    Tap("dailyQuestBtn");
    EXPECT_FALSE(game->CanTap("daily_quest_row#3/claimBtn"));
    Kill(4);
    // With 5 kills a plain claim is ready as well, and its dot takes the place of the ad dot.
    EXPECT_EQ(DotOn("dailyQuestBtn"), "red");

    Tap("daily_quest_row#3/claimBtn");
    EXPECT_EQ(Gems(), 20);
    EXPECT_TRUE(Shows("daily_quest_row#3/claimedObj"));
    // The plain claim is used up, so the waiting ad quest shows through again.
    EXPECT_EQ(DotOn("dailyQuestBtn"), "ad");

    Tap("daily_quest_row/claimAdBtn");
    WaitUntil([this] { return game->CanTap("rewarded_ad/closeBtn"); });
    // Closing the ad as soon as possible earns nothing; the gems stay at 20 and the quest can be
    // tried again.
    Tap("rewarded_ad/closeBtn");
    game->Wait(1);
    EXPECT_EQ(Gems(), 20);
    Tap("daily_quest_row/claimAdBtn");
    // This time the ad runs to its end and pays 30 gems on top of the 20.
    WaitUntil([] { return Gems() == 50; });
    EXPECT_EQ(DotOn("dailyQuestBtn"), "");
    // With the ad quest claimed, the first row shows the nine-kill quest, still open at 5.
    EXPECT_EQ(game->TextOf("daily_quest_row/questProgressTxt"), "5/9");
    EXPECT_EQ(game->TextOf("daily_quest_row/questDescriptionTxt"), "Defeat enemies 9");
    EXPECT_THAT(data.Read("analytics.jsonl"), testing::HasSubstr("daily_quest_ad"));
}

TEST_F(QuestPlayTest, TheGamesOwnQuestsFitTheirViews) {
    Start();
    // Steps through the quests one by one until the service reports that they repeat, and looks
    // for texts that do not fit at each.
    while (!PlayerService::MainQuestService().IsQuestLoop()) {
        const int id = PlayerService::MainQuestService().GetCurrentMainQuest().QuestId;
        PlayerService::MainQuestService().OnCheatQuest(id + 1);
        // Published by hand after the cheat, so that the views take up the new quest before their
        // texts are measured.
        MessageExtension::Pub(MessagePubSub::QuestMessageId::main_quest_update);
        EXPECT_THAT(game->OverflowingTexts(), testing::IsEmpty()) << id;
    }
    Kill(1000);
    MessageExtension::Pub(MessageId::food_collected, 70);
    for (int i = 0; i < 50; ++i) {
        MessageExtension::Pub(MessageId::ally_call_spawn_character, 1);
        MessageExtension::Pub(MessageId::campaign_finish_game, true);
    }
    Tap("dailyQuestBtn");
    Inspect("daily_quests");
    Tap("daily_quest_row/claimBtn");
    game->Wait(3);
    game->Require("modal_daily_quest/scroll").GetComponent<Engine::ScrollView>()->SetNormalizedPosition(1, 0);
    // One frame lets the scrolled list take its place before it is inspected.
    game->RunFrames(1);
    Inspect("daily_quests_end");
}

TEST_F(QuestPlayTest, TheItemsTabGetsItsDotOnlyForAFeatureThatIsOpen) {
    for (const auto& [feature, type] :
         {std::pair{"item", Resource::ResourceType::item}, {"pet", Resource::ResourceType::pet}}) {
        SCOPED_TRACE(feature);
        Quit();
        // Each feature gets a fresh save, since the quest reached in the first pass would already
        // open the second feature. The folder lives for one pass, which is why the game quits
        // before the pass ends.
        const Testing::TempFolder newGame;
        options.DataFolder = newGame.Path();
        Testing::WriteMainQuests(assets, {{}, {}});
        WriteUnlock(feature, 2);
        Start();
        ResourceService::Add({type, 1, 50}, Resource::EarnSource::quest, {}, Resource::ResourceFromType::normal);
        Start();
        // The 50 pieces are in stock, but the feature is still locked, so nothing may call
        // attention to it.
        EXPECT_EQ(DotOn("buffFunctionBtn"), "");
        // Reaching quest 2 meets the unlock condition, and the same stock now earns a dot.
        PlayerService::MainQuestService().OnCheatQuest(2);
        Start();
        EXPECT_EQ(DotOn("buffFunctionBtn"), "red");
        Quit();
    }
}

TEST_F(QuestPlayTest, TheFreeGemDotComesWithTheShopAndStaysOffForTheRunOnceSeen) {
    Testing::WriteMainQuests(assets, {{"kill_enemy"}, {}});
    WriteUnlock("shop", 2);
    Start();
    Kill(1);
    EXPECT_EQ(DotOn("shopBtn"), "");
    // Claiming moves on to quest 2, which opens the shop and brings its dot without a restart.
    Tap(BAR);
    EXPECT_EQ(DotOn("shopBtn"), "red");
    PlayerService::ShopService().DismissFreeGemNotice();
    EXPECT_EQ(DotOn("shopBtn"), "");
    // The dismissal is not saved, so a new start shows the dot again.
    Start();
    EXPECT_EQ(DotOn("shopBtn"), "red");
}

TEST_F(QuestPlayTest, TheFreeGemDotReturnsTheDayAfterTheLastAd) {
    Start();
    // Uses up the free gems. Unlike a dismissal, this is saved, and the dot stays off after the
    // next start.
    while (PlayerService::ShopService().HasFreeGemsLeft()) {
        PlayerService::ShopService().OnWatchedAdGetFreeGem();
    }
    Start();
    EXPECT_EQ(DotOn("shopBtn"), "");
    // A whole day in seconds, enough to reach the next calendar day from any hour.
    game->Skip(24 * 3600);
    Start();
    EXPECT_EQ(DotOn("shopBtn"), "red");
}

}  // namespace
