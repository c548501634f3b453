/*
 * Walks the quest tables and checks each quest against the state a player has when it comes up.
 * The fixture lends the main quest table and a cheat that jumps to a quest, and a lookup turns a
 * quest into the feature it is played in; together they tell whether that feature is open at that
 * point of the chain. The test of goals instead keeps running totals of the money that rewards
 * have paid, so it needs the chain in the order of its ids. The last two tests limit which kinds
 * may repeat and which soldier may be asked for.
 */
#include "Content/ContentTest.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/DailyQuest/DailyQuestConfigData.h"
#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/Item/ItemConstant.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MainQuest/MainQuestConfigData.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Quest/QuestBase.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"

#include <algorithm>
#include <set>

// What the game's own quest tables must keep to, however they are tuned, so that no player is ever stuck.
namespace {

using LoadResourceService::LoadCsv;
using Money::MoneyType;
using Quest::QuestType;
using UnlockFeature::FeatureType;

class QuestContentTest : public Testing::ContentTest {
protected:
    static const MainQuest::MainQuestConfigData& Quests() { return *LoadCsv<MainQuest::MainQuestConfigData>(); }
    // Changes the player's state: the jump to questId stays in force after the call, and later
    // reads of the current main quest see it.
    static bool IsOpenAt(int questId, FeatureType feature) {
        PlayerService::MainQuestService().OnCheatQuest(questId);
        return Singleton::Of<UnlockFeature::UnlockFeatureService>().IsUnlocked(feature);
    }
};

// Kinds without a case give none, and the chain test expects none to count as unlocked too. A new
// kind that is tied to a feature needs its own case here, or its lock goes unchecked.
FeatureType FeatureOf(const Quest::QuestData& quest) {
    switch (quest.questType) {
    case QuestType::summon_item: return FeatureType::item;
    case QuestType::enhance_food:
    case QuestType::enhance_health:
    case QuestType::evolve: return FeatureType::upgrades;
    case QuestType::clear_dungeon_gem: return FeatureType::gem_dungeon;
    case QuestType::clear_dungeon_boss: return FeatureType::boss_dungeon;
    // The target picks the dungeon: 0 means the gem dungeon, any other value the boss dungeon.
    case QuestType::clear_dungeon_x_times: return quest.targetId ? FeatureType::boss_dungeon : FeatureType::gem_dungeon;
    case QuestType::clear_daily_quest: return FeatureType::daily_quest;
    default: return FeatureType::none;
    }
}

TEST_F(QuestContentTest, TheChainIsGaplessUsesEveryKindAndAsksOnlyForOpenFeatures) {
    std::set<QuestType> kinds;
    for (int id = 1; id <= Quests().GetMaxMainQuestId(); ++id) {
        SCOPED_TRACE(id);
        const MainQuest::MainQuestCsv* row = Quests().GetMainQuestData(id);
        // Has to be an ASSERT, because the row is dereferenced right below.
        ASSERT_TRUE(row);
        kinds.insert(row->questData.questType);
        // Must run before the description is read, as it makes this quest the current one.
        EXPECT_TRUE(IsOpenAt(id, FeatureOf(row->questData)));
        EXPECT_THAT(PlayerService::MainQuestService().GetCurrentMainQuest().QuestBase()->GetDescription(),
                    testing::Not(testing::HasSubstr("#")));
    }
    // The set drops duplicates, so equal sizes mean that each kind occurs at least once.
    EXPECT_EQ(kinds.size(), Engine::EnumValues<QuestType>().size());
}

TEST_F(QuestContentTest, EveryGoalCanBeReachedWithWhatTheChainHasPaid) {
    const auto dungeons = LoadCsv<Dungeon::DungeonConfigData>();
    const auto dailyWithoutAd = std::ranges::count(LoadCsv<DailyQuest::DailyQuestConfigData>()->GetAllDailyQuestData(),
                                                   false, &DailyQuest::DailyQuestCsv::questAd);
    // A currency that no reward has paid yet reads as 0 through operator[].
    std::map<MoneyType, int> paid;
    for (const auto& [id, row] : Quests().mainQuestMap) {
        SCOPED_TRACE(id);
        const int goal = row.questData.requireNumber;
        switch (row.questData.questType) {
        case QuestType::summon_item:
            // A goal of 3 needs gems for three single summons from the rewards of earlier quests.
            EXPECT_GE(paid[MoneyType::gem], goal * ItemConstant::ITEM_SUMMON_ONE_COST_GEM);
            break;
        case QuestType::evolve: EXPECT_LE(goal, CampaignHelper::GetAgeId(1, CampaignConstant::MAX_AGE)); break;
        // Strictly less: with 5 daily quests that need no ad, the goal may be 4 at most.
        case QuestType::clear_daily_quest: EXPECT_LT(goal, dailyWithoutAd); break;
        case QuestType::clear_dungeon_gem:
            EXPECT_LT(goal, dungeons->GetGemDungeonMaxLevel());
            EXPECT_GE(paid[MoneyType::gem_dungeon_key], goal);
            break;
        case QuestType::clear_dungeon_boss:
            EXPECT_LT(goal, dungeons->GetBossDungeonMaxLevel());
            EXPECT_GE(paid[MoneyType::boss_dungeon_key], goal);
            break;
        // Only new levels count, so it must come before the player can have used them up.
        case QuestType::clear_dungeon_x_times: EXPECT_FALSE(IsOpenAt(id - 1, FeatureOf(row.questData))); break;
        default: break;
        }
        // Added after the switch, so a quest's own reward does not help to reach its goal. If the
        // first keys are paid by the very quest that asks for them, the check fails.
        if (row.reward.resourceType == Resource::ResourceType::money) {
            paid[static_cast<MoneyType>(row.reward.resourceId)] += row.reward.resourceValue;
        }
    }
}

TEST_F(QuestContentTest, LoopQuestsAskOnlyForWhatEveryBattleOffersAnew) {
    for (const auto& [id, row] : Quests().mainQuestLoopMap) {
        EXPECT_THAT(row.questData.questType,
                    testing::AnyOf(QuestType::kill_enemy, QuestType::enter_battle, QuestType::food_collect,
                                   QuestType::summon_character, QuestType::destroy_enemy_tower));
    }
}

// Only the melee soldier is there from the start of every age: a quest for another could come right after an
// evolution, before it has been bought, and the quest bar cannot lead to it.
TEST_F(QuestContentTest, SoldierQuestsAskForTheSoldierThatEveryAgeBeginsWith) {
    std::vector<std::pair<int, Quest::QuestData>> quests;
    // Takes pointers, so that the two maps are not copied into the list.
    for (const auto* table : {&Quests().mainQuestMap, &Quests().mainQuestLoopMap}) {
        for (const auto& [id, row] : *table) {
            quests.emplace_back(id, row.questData);
        }
    }
    for (const DailyQuest::DailyQuestCsv& row : LoadCsv<DailyQuest::DailyQuestConfigData>()->GetAllDailyQuestData()) {
        quests.emplace_back(row.id, row.questData);
    }
    for (const auto& [id, quest] : quests) {
        if (quest.questType == QuestType::summon_character) {
            EXPECT_EQ(quest.targetId, CampaignConstant::DEFAULT_CHARACTER_SMALL_ID) << id;
        }
    }
}

}  // namespace
