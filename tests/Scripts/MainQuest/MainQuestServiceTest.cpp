/*
 * Follows the main quest chain from kill messages through claims and rewards into the loop quests
 * that come after it. Progress is driven by publishing messages and not by calling the service, so
 * its subscriptions are tested as well. Calling Start again within a test acts as a restart: the
 * quest tables are read anew while the player's progress is kept. The last test needs no running
 * game and checks only the stored form of the collection.
 */
#include "Scripts/MainQuest/MainQuestService.h"

#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/PlayTest.h"
#include "Support/QuestTables.h"

namespace {

using namespace Base::LogicCode;
using MessagePubSub::MessageId;
using Quest::QuestState;

class MainQuestChainTest : public Testing::PlayTest {
protected:
    // The chain has two quests, with goals of 3 and 2 kills; the loop has two, with goals of 1 and
    // 5. The tables must be written before Start, which reads them.
    void SetUp() override {
        Testing::WriteMainQuests(assets, {{"kill_enemy", 3}, {"kill_enemy", 2}},
                                 {{"kill_enemy", 1}, {"kill_enemy", 5}});
        Start();
    }

    static MainQuest::MainQuestService& Service() { return PlayerService::MainQuestService(); }
    static void Kill(int count) { MessageExtension::Pub(MessageId::enemy_die, count); }
    static int Gems() { return PlayerService::MoneyService().GetMoney(Money::MoneyType::gem).GetValueInInteger(); }
    // Nine kills exceed each goal in the chain, so one round finishes one quest. The ASSERT also
    // guards the loop: it leaves this helper when a claim fails, where an EXPECT would let the
    // loop run on forever.
    static void FinishTheChain() {
        while (!Service().IsQuestLoop()) {
            Kill(9);
            ASSERT_EQ(Service().OnClaimCurrentMainQuest().LogicCode, SUCCESS);
        }
    }
};

TEST_F(MainQuestChainTest, AClaimPaysOnceAndBeginsTheNextQuest) {
    std::vector<int> announced;
    MessageExtension::Sub(MessageId::on_main_quest_new_created, [&](int id) { announced.push_back(id); });
    Kill(2);
    EXPECT_EQ(Service().OnClaimCurrentMainQuest().LogicCode, MAIN_QUEST_IS_NOT_FINISHED_YET);
    EXPECT_EQ(Service().OnClaimCurrentLoopQuest().LogicCode, MAIN_QUEST_LOOP_NOT_HAVE_YET);
    Kill(1);
    EXPECT_EQ(Service().OnClaimCurrentMainQuest().LogicCode, SUCCESS);
    // The first claim has already moved on to quest 2, which has no progress, so a repeated claim
    // is refused and the balance stays at 10.
    EXPECT_EQ(Service().OnClaimCurrentMainQuest().LogicCode, MAIN_QUEST_IS_NOT_FINISHED_YET);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Service().GetCurrentMainQuest().QuestId, 2);
    EXPECT_EQ(Service().GetCurrentMainQuest().QuestProgress, 0);

    FinishTheChain();
    // Claiming quest 1 announces quest 2. Claiming quest 2 leads into the loop, and that step
    // sends no such message.
    EXPECT_THAT(announced, testing::ElementsAre(2));
}

TEST_F(MainQuestChainTest, ProgressSurvivesARestartAndCountsOnceAfterAReload) {
    Kill(1);
    Start();
    Service().ReloadPlayerCollection();
    // The reload must not leave a second subscription behind: one kill before the restart and one
    // after it make 2, where a double count would give 3 and finish the quest.
    Kill(1);
    EXPECT_EQ(Service().GetCurrentMainQuest().QuestProgress, 2);
    EXPECT_EQ(Service().GetCurrentMainQuest().QuestState, QuestState::doing);
}

TEST_F(MainQuestChainTest, LoopQuestsFollowTheChainAndWrapAround) {
    FinishTheChain();
    // After the last row the chain stands one past its end, at 3 for two quests.
    EXPECT_EQ(Service().GetCurrentMainQuest().QuestId, 3);
    EXPECT_EQ(Service().OnClaimCurrentMainQuest().LogicCode, MAIN_QUEST_REACHED_MAX_LEVEL);
    // Restarting in each round shows that the place in the loop is saved too. Five kills meet both
    // goals, and the reward is ten gems times the id, so the rounds pay 10, 20 and 10.
    for (const int id : {1, 2, 1}) {
        Start();
        EXPECT_EQ(Service().GetQuestOnShow()->QuestId, id);
        EXPECT_EQ(Service().OnClaimCurrentLoopQuest().LogicCode, MAIN_QUEST_IS_NOT_FINISHED_YET);
        const int before = Gems();
        Kill(5);
        EXPECT_EQ(Service().OnClaimCurrentLoopQuest().LogicCode, SUCCESS);
        EXPECT_EQ(Gems() - before, id * 10);
    }
}

TEST_F(MainQuestChainTest, AChainThatShrinksLoopsAndOneThatGrowsResumes) {
    Service().OnCheatQuest(2);
    // The player is on quest 2 and the new table has only one row, so after the restart that place
    // lies beyond the chain and the loop takes over.
    Testing::WriteMainQuests(assets, {{}});
    Start();
    ASSERT_TRUE(Service().IsQuestLoop());
    MessageExtension::Pub(MessageId::campaign_enter_battle);
    EXPECT_TRUE(Service().GetCurrentLoopQuest()->IsClaimable());

    // With a second row back in the table, the saved place is valid again and the player continues
    // there instead of staying in the loop.
    Testing::WriteMainQuests(assets, {{}, {"kill_enemy", 7}});
    Start();
    Kill(3);
    EXPECT_EQ(Service().GetQuestOnShow()->QuestProgress, 3);
}

TEST_F(MainQuestChainTest, AFinishedQuestWithoutARowPaysNothing) {
    Kill(3);
    // This moves the finished quest to an id that has no row. The claim is refused without using
    // up the quest, so it stays claimable.
    Service().OnCheatQuest(0);
    EXPECT_FALSE(Service().GetCurrentQuestReward());
    EXPECT_EQ(Service().OnClaimCurrentMainQuest().LogicCode, MAIN_QUEST_NOT_HAVE_DATA);
    EXPECT_TRUE(Service().GetCurrentMainQuest().IsClaimable());
}

TEST(MainQuestCollectionTest, TheCloudFormNestsItsQuestsAndReadsMissingFieldsAsZero) {
    MainQuest::PlayerMainQuestCollection collection;
    EXPECT_EQ(collection.Serialize(), Platform::ValueMap::FromJson(R"({"_id": "",
        "current_main_quest": {"quest_id": 1, "quest_progress": 0, "quest_state": 1},
        "current_loop_quest": null, "is_did_show_claim_quest_tutorial": false})"));

    // Fields left out are read as zero, even where a new collection starts with another value:
    // quest_state becomes 0 here, not 1. The main quest may be absent, as in this document, but an
    // explicit null for it is an error.
    collection.Deserialize(Platform::ValueMap::FromJson(R"({"current_loop_quest": {"quest_id": 4}})"));
    EXPECT_EQ(collection.CurrentLoopQuest->QuestId, 4);
    EXPECT_EQ(collection.CurrentLoopQuest->QuestState, QuestState{});
    EXPECT_THROW(collection.Deserialize(Platform::ValueMap::FromJson(R"({"current_main_quest": null})")),
                 Platform::ConversionError);
}

}  // namespace
