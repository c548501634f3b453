/*
 * Checks how each kind of quest gathers progress and when it can be claimed. Begin creates a quest
 * and binds it to its type, target and required number; from then on the quest listens to game
 * messages, updates its progress and publishes an update message. Some kinds count events, while
 * others read a state such as the dungeon level or the age from the player's services, so they can
 * be complete from the start. The last tests cover lists of quests and the creation of quest logic
 * by type.
 */
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Quest/Kinds/CountingQuests.h"
#include "Scripts/Quest/QuestHelper.h"
#include "Support/GameTest.h"

#include <fmt/format.h>

#include <functional>

namespace {

using Dungeon::DungeonType;
using MessageExtension::Pub;
using MessagePubSub::MessageId;
using MessagePubSub::QuestMessageId;
using Quest::PlayerQuest;
using Quest::QuestState;
using Quest::QuestType;

class QuestKindTest : public Testing::GameTest {
protected:
    void SetUp() override { Boot(); }

    // The fixed id 99 is what update messages carry. The caller holds the returned pointer, and
    // dropping it ends the quest.
    static std::shared_ptr<PlayerQuest> Begin(QuestType type, int requireNumber, int targetId = 0) {
        auto quest = PlayerQuest::Begin(99);
        QuestHelper::InitQuest(*quest, {type, targetId, requireNumber}, QuestMessageId::daily_quest_update);
        return quest;
    }
};

TEST_F(QuestKindTest, EachCountingKindFollowsItsOwnEventUpToItsTarget) {
    struct Case {
        QuestType Type;
        int TargetId;
        std::function<void()> Event;
    };
    // Kinds that appear twice differ in their target id alone, and their events differ to match,
    // so each row also shows that the other target is not counted.
    const std::vector<Case> cases{
        {QuestType::summon_item, 0, [] { Pub(MessageId::item_summon_success, 1); }},
        {QuestType::kill_enemy, 0, [] { Pub(MessageId::enemy_die, 1); }},
        {QuestType::enter_battle, 0, [] { Pub(MessageId::campaign_enter_battle); }},
        {QuestType::enhance_food, 0, [] { Pub(MessageId::food_production_enhance_success, 1); }},
        {QuestType::enhance_health, 0, [] { Pub(MessageId::tower_health_enhance_success, 1); }},
        {QuestType::food_collect, 0, [] { Pub(MessageId::food_collected, 1); }},
        {QuestType::summon_character, 1, [] { Pub(MessageId::ally_call_spawn_character, 1); }},
        {QuestType::summon_character, 2, [] { Pub(MessageId::ally_call_spawn_character, 2); }},
        {QuestType::destroy_enemy_tower, 0, [] { Pub(MessageId::campaign_finish_game, true); }},
        {QuestType::clear_dungeon_x_times, 0, [] { Pub(MessageId::dungeon_win_game, DungeonType::gem_dungeon); }},
        {QuestType::clear_dungeon_x_times, 1, [] { Pub(MessageId::dungeon_win_game, DungeonType::boss_dungeon); }},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(Engine::EnumName(tested.Type));
        const auto quest = Begin(tested.Type, 2, tested.TargetId);
        // A lost battle must not count as a destroyed tower; if it did, that quest would already
        // be at 2 after the loop.
        Pub(MessageId::campaign_finish_game, false);
        // Every event is sent once, and just one of them is the quest's own, hence 1 of 2.
        for (const Case& any : cases) {
            any.Event();
        }
        EXPECT_EQ(quest->QuestState, QuestState::doing);
        EXPECT_THAT(quest->QuestBase()->GetDescription(), testing::EndsWith(" 1/2"));
        EXPECT_THAT(quest->QuestBase()->GetDescription(false), testing::EndsWith(" 2"));
        tested.Event();
        EXPECT_TRUE(quest->IsClaimable());
        quest->ToQuestState(QuestState::done);
        // One event more after the claim must neither raise the progress nor reopen the quest.
        tested.Event();
        EXPECT_EQ(quest->QuestProgress, 2);
        EXPECT_EQ(quest->QuestState, QuestState::done);
    }
}

TEST_F(QuestKindTest, SummonsFromBeforeTheQuestCountAndLaterOnesStopAtTheTarget) {
    // Summoning costs gems; this covers all eleven summons.
    PlayerService::MoneyService().AddMoney(Money::MoneyType::gem, 100000);
    PlayerService::ItemService().OnSummonOneItem();
    const auto quest = Begin(QuestType::summon_item, 5);
    EXPECT_EQ(quest->QuestProgress, 1);
    // Eleven summons in total now, but the running quest stops at its target of 5.
    PlayerService::ItemService().OnSummonTenItem();
    EXPECT_EQ(quest->QuestProgress, 5);
    const auto passed = Begin(QuestType::summon_item, 8);
    // Progress taken over at the start is not cut: the quest for 8 begins with all 11, and its
    // description limits the display to 8/8.
    EXPECT_EQ(passed->QuestProgress, 11);
    EXPECT_THAT(passed->QuestBase()->GetDescription(), testing::EndsWith(" 8/8"));
}

TEST_F(QuestKindTest, DungeonLevelQuestsShowTheHighestLevelClearedInTheirDungeon) {
    // The level is the one to play next, so 8 means that 7 are cleared. The progress keeps the 7
    // although the target is 5, and the text shows 5/5.
    PlayerService::DungeonService().CheatDungeonLevel(DungeonType::gem_dungeon, 8);
    const auto gem = Begin(QuestType::clear_dungeon_gem, 5);
    const auto boss = Begin(QuestType::clear_dungeon_boss, 1);
    EXPECT_TRUE(gem->IsClaimable());
    EXPECT_EQ(gem->QuestProgress, 7);
    EXPECT_EQ(gem->QuestBase()->GetDescription(),
              fmt::format("Clear {} levels 5/5", LocalizeService::GetLocalizedString("gem_dungeon")));
    EXPECT_FALSE(boss->IsClaimable());
    // Level 2 means one cleared level, which meets the target of 1. The message then tells the
    // running quest about the win.
    PlayerService::DungeonService().CheatDungeonLevel(DungeonType::boss_dungeon, 2);
    Pub(MessageId::dungeon_win_game, DungeonType::boss_dungeon);
    EXPECT_TRUE(boss->IsClaimable());
}

TEST_F(QuestKindTest, AnEvolveQuestWaitsForItsAgeAndAcceptsALaterOne) {
    // The required number is an age id, 100 plus the age, and not an amount.
    const auto quest = Begin(QuestType::evolve, 103);
    for (const int age : {2, 3}) {
        // Checked before each step: on the second pass it shows that reaching age 102 gave a quest
        // for 103 no partial progress.
        EXPECT_EQ(quest->QuestProgress, 0);
        PlayerService::CampaignService().OnCheatAllyAge(age);
        Pub(MessageId::evolve_new_age, 100 + age);
    }
    EXPECT_TRUE(quest->IsClaimable());
    // No message follows this start, so the quest must find out by itself that the current age,
    // 103, is already past 102.
    const auto earlier = Begin(QuestType::evolve, 102);
    EXPECT_TRUE(earlier->IsClaimable());
    EXPECT_EQ(earlier->QuestBase()->GetDescription(),
              "Evolve to the " + LocalizeService::GetLocalizedString("age_name_102"));
}

TEST_F(QuestKindTest, AQuestMayBeDroppedByWhoeverHearsOfItsProgress) {
    auto quest = Begin(QuestType::kill_enemy, 5);
    int updates = 0;
    // Drops the last owner while the quest is still publishing its progress, so the code that
    // publishes must not depend on the quest afterwards. The other listener must still receive the
    // id of the quest.
    MessageExtension::Sub(QuestMessageId::daily_quest_update, [&] { quest.reset(); });
    MessageExtension::Sub(QuestMessageId::daily_quest_update, [&](int id) { updates += id == 99; });
    Pub(MessageId::enemy_die, 1);
    Pub(MessageId::enemy_die, 1);
    // The second enemy finds no quest to count it; a subscription that outlived its quest would
    // show here.
    EXPECT_EQ(updates, 1);
}

TEST_F(QuestKindTest, AListGainsItsMissingQuestsAndSortsClaimableFirstAndClaimedLast) {
    QuestHelper::QuestList quests{PlayerQuest::Begin(3), PlayerQuest::Begin(1)};
    quests[1]->ToQuestState(QuestState::done);
    const Quest::QuestData oneKill{QuestType::kill_enemy, 0, 1};
    // Quests 2 and 4 are missing and get added. Quest 1 is there and stays claimed, and quest 3
    // stays in the list although it has no data.
    QuestHelper::InitQuests(quests, {{1, oneKill}, {2, oneKill}, {4, oneKill}}, QuestMessageId::daily_quest_update);
    Pub(MessageId::enemy_die, 1);
    std::vector<int> ids;
    for (const auto& quest : QuestHelper::GetSortedQuests(quests)) {
        ids.push_back(quest->QuestId);
    }
    // The kill completes 2 and 4, which come first; 3 is still open, and 1 is claimed.
    EXPECT_THAT(ids, testing::ElementsAre(2, 4, 3, 1));
}

TEST_F(QuestKindTest, OnlyAKnownTypeYieldsLogicAndOnlyOfItsOwnClass) {
    EXPECT_FALSE(QuestHelper::CreateAndGetQuest(static_cast<QuestType>(13)));
    EXPECT_TRUE(QuestHelper::CreateAndGetQuest<Quest::QuestKillEnemy>(QuestType::kill_enemy));
    // A known type of the wrong class throws, whereas an unknown type yields null, so callers have
    // two outcomes to handle.
    EXPECT_THROW(QuestHelper::CreateAndGetQuest<Quest::QuestKillEnemy>(QuestType::evolve), std::bad_cast);
}

}  // namespace
