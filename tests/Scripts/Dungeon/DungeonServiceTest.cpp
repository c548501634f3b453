/*
 * Checks the dungeon rules: winning and opening levels, keys from ads and the daily top-up,
 * missing config rows and the cloud format. SetUp writes a small config before booting, since the
 * services read it at the start. Each dungeon has its own key money, of which a new player holds
 * 2.
 */
#include "Scripts/Dungeon/DungeonService.h"

#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/GameTest.h"

namespace {

using Dungeon::DungeonType;
using Money::MoneyType;
using ::testing::ElementsAre;

constexpr DungeonType GEM = DungeonType::gem_dungeon;
constexpr DungeonType BOSS = DungeonType::boss_dungeon;

/// The gem dungeon has three levels, of which the second pays nothing.
class DungeonRules : public Testing::GameTest {
protected:
    void SetUp() override {
        assets.Write("Dungeon.DungeonConfigData.json", R"({
          "gemRewards": [{"level": 1, "reward": {"resourceType": "money", "resourceId": "gem", "resourceValue": 10}},
                         {"level": 3, "reward": {"resourceType": "money", "resourceId": "gem", "resourceValue": 30}}],
          "gemLevels": [{"level": 1, "foodProduction": 1, "allyAgeId": 101, "enemyAgeId": 101, "spawnData": [
            {"waveId": 3, "characterId": 1, "number": 9},
            {"waveId": 1, "characterId": 1, "number": 1},
            {"waveId": 3, "characterId": 2, "number": 4}]}]})");
        Boot();
    }

    static Dungeon::DungeonService& Dungeons() { return PlayerService::DungeonService(); }
    static int Held(MoneyType type) { return PlayerService::MoneyService().GetMoney(type).GetValueInInteger(); }
};

TEST_F(DungeonRules, OnlyAWinAtTheLevelReachedOpensTheNextAndNoneOpensPastTheLast) {
    PlayerService::MoneyService().AddMoney(MoneyType::gem_dungeon_key, {Resource::UnitType::normal, 2});
    int opened = 0;
    // The comparison adds 1 for the gem dungeon and 0 for another one.
    MessageExtension::Sub(MessagePubSub::MessageId::dungeon_win_game, [&](DungeonType type) { opened += type == GEM; });
    // Gems won, keys left, level reached, level selected, levels opened.
    const auto win = [&] {
        const int gems = Held(MoneyType::gem);
        Dungeons().OnWinGemDungeon();
        return std::vector{Held(MoneyType::gem) - gems, Held(MoneyType::gem_dungeon_key),
                           Dungeons().GetLevelReached(GEM), Dungeons().GetLevelSelected(GEM), opened};
    };

    // The 2 keys at the start and the 2 added make 4, and a win uses one. Winning at the level
    // reached opens level 2 and selects it.
    EXPECT_THAT(win(), ElementsAre(10, 3, 2, 2, 1));
    // The first step goes from level 2 to 1 and the second has no effect. The win at level 1 pays
    // 10 again but opens nothing.
    Dungeons().OnSelectDungeon(false, GEM);
    Dungeons().OnSelectDungeon(false, GEM);
    EXPECT_THAT(win(), ElementsAre(10, 2, 2, 1, 1));
    // The selection stops at level 2, the highest reached. That win pays nothing but still opens
    // level 3, the last one, where a further win pays 30 and opens no more.
    Dungeons().OnSelectDungeon(true, GEM);
    Dungeons().OnSelectDungeon(true, GEM);
    EXPECT_THAT(win(), ElementsAre(0, 1, 3, 3, 2));
    EXPECT_THAT(win(), ElementsAre(30, 0, 3, 3, 2));

    Boot();
    EXPECT_EQ(Dungeons().GetLevelReached(GEM), 3);
    EXPECT_EQ(Dungeons().CanEnterDungeon(GEM).LogicCode, Base::LogicCode::NOT_ENOUGH_RESOURCES);
    EXPECT_EQ(Dungeons().CanEnterDungeon(BOSS).LogicCode, Base::LogicCode::SUCCESS);
}

TEST_F(DungeonRules, EachDungeonAllowsTwoAdKeysADayAndTheTopUpTakesNoneAway) {
    Dungeons().OnWatchedAdEnterDungeon(GEM);
    Dungeons().OnWatchedAdEnterDungeon(GEM);
    EXPECT_EQ(Dungeons().OnWatchedAdEnterDungeon(GEM).LogicCode, Base::LogicCode::DUNGEON_WATCHED_AD_REACHED_LIMIT);
    EXPECT_EQ(Dungeons().OnWatchedAdEnterDungeon(BOSS).LogicCode, Base::LogicCode::SUCCESS);
    // Boss keys: 2 at the start, 1 from the ad, minus 2 leaves 1. A refresh on the same day must
    // not top that up.
    PlayerService::MoneyService().SubMoney(MoneyType::boss_dungeon_key, {Resource::UnitType::normal, 2});

    Dungeons().CheckRefreshNewDay();
    EXPECT_EQ(Held(MoneyType::boss_dungeon_key), 1);

    stage->Skip(24 * 3600);
    Dungeons().CheckRefreshNewDay();
    // The top-up raises a count to 2 but does not lower one: the gem keys stay at 2 + 2 = 4, while
    // the boss keys go from 1 to 2.
    EXPECT_EQ(Held(MoneyType::gem_dungeon_key), 4);
    EXPECT_EQ(Held(MoneyType::boss_dungeon_key), 2);
    EXPECT_EQ(Dungeons().GetWatchedAdNumber(GEM), 0);
}

TEST_F(DungeonRules, TheHighestRowStandsInForAMissingLevelOrWave) {
    // Level 7 has no row, so level 1, the only one in the table, is used. Wave 2 is missing too
    // and is served by wave 3. That wave has two rows, of which the later one counts: 4 enemies,
    // and 1 + 4 = 5 in total.
    const auto& level = LoadResourceService::LoadCsv<Dungeon::DungeonConfigData>()->GetGemDungeonConfig(7);
    EXPECT_EQ(level.GetMaxWave(), 3);
    EXPECT_EQ(level.GetSpawnData(2).number, 4);
    EXPECT_EQ(level.GetTotalEnemyNumber(), 5);
}

TEST_F(DungeonRules, TheCloudFilesARecordUnderItsOwnDungeon) {
    Dungeon::PlayerDungeonCollection collection;
    collection.Deserialize(
        Platform::ValueMap::FromJson(R"({"dungeons": {"x": {"dungeon_type": 1, "level_reached": 4}}})"));
    EXPECT_EQ(collection.GetDungeonLevelReached(BOSS), 4);
    // The record carries no selected level, which reads as 0. The gem dungeon has no record at all
    // and starts with level 1 reached.
    EXPECT_EQ(collection.GetDungeonLevelSelected(BOSS), 0);
    EXPECT_EQ(collection.GetDungeonLevelReached(GEM), 1);
    EXPECT_NE(collection.Serialize().Find("dungeons")->As<Platform::ValueMap>().Find("boss_dungeon"), nullptr);
}

}  // namespace
