/*
 * Checks the campaign's rules without a user interface: the configuration table's lookups, enemy
 * progress, purchases and the saved state. A small table with few, unordered rows replaces the
 * real one before the game boots, so each expected number can be worked out from it. Booting again
 * in the middle of a test reloads the save, and the checks after it are about what was stored.
 */
#include "Scripts/Campaign/CampaignService.h"

#include "Scripts/Campaign/CampaignConfigData.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/GameTest.h"

namespace {

using MessagePubSub::MessageId;
using Money::MoneyType;
using ::testing::ElementsAre;
using ::testing::Pair;
namespace LogicCode = Base::LogicCode;

constexpr const char* TABLE = "Campaign.CampaignConfigData.json";

class CampaignProgress : public Testing::GameTest {
protected:
    void SetUp() override {
        // Wave 5 stands before wave 2 and age 102 before age 101, so that a lookup by position and
        // one by id give different results.
        assets.Write(TABLE, R"({
          "waves": [{"waveId": 5, "characterId": 3, "number": 1}, {"waveId": 2, "characterId": 1, "number": 4}],
          "loopWaves": [{"waveId": 1, "characterId": 2, "number": 9}],
          "foodProduction": [{"ageId": 102, "baseValue": 1, "valueUp": 0.5, "baseCost": "2A", "costUp": 10},
                             {"ageId": 101, "baseValue": 0.25, "valueUp": 0.25, "baseCost": 10, "costUp": 2}],
          "towerHealth": [{"ageId": 101, "baseValue": 900, "valueUp": 200, "baseCost": 5, "costUp": 3}],
          "goldDrops": [{"characterId": 10101, "goldDrop": 7}],
          "characterUnlocks": [{"characterId": 10102, "unlockCost": 30}],
          "ageUnlocks": [{"ageId": 102, "unlockCost": 100}],
          "foodStart": [{"ageId": 101, "foodStart": 2}]})");
        Boot();
    }

    static Campaign::CampaignService& Progress() { return PlayerService::CampaignService(); }
    static int Gold() { return PlayerService::MoneyService().GetMoney(MoneyType::gold).GetValueInInteger(); }
    static void SetGold(int gold) {
        PlayerService::MoneyService().CheatSetMoney(MoneyType::gold, {Resource::UnitType::normal, gold});
    }
    static std::pair<int, int> SelectedAndReached() {
        return {Progress().EnemyAgeSelected(), Progress().EnemyAgeReached()};
    }
};

TEST_F(CampaignProgress, MissingRowsFallBackOnTheFirstRowOrOnZero) {
    const auto config = LoadResourceService::LoadCsv<Campaign::CampaignConfigData>();
    EXPECT_EQ(config->GetMaxCampaignNormalWave(), 5);
    // Wave 3 does not exist and gives wave 2, the lowest id, although wave 5 is listed first.
    EXPECT_EQ(config->LoadCampaignSpawnData(3, false).waveId, 2);
    EXPECT_EQ(config->LoadCampaignSpawnData(1, true).number, 9);
    // The only loop wave is 1. A missing loop wave falls back on normal wave 2, even though a
    // normal wave 5 exists.
    EXPECT_EQ(config->LoadCampaignSpawnData(5, true).waveId, 2);
    // Age 107 has no row and uses the one for 102: 1 + 0.5 * (3 - 1) = 2.
    EXPECT_EQ(config->GetFoodProductionValue(107, 3), 2) << "the first row of the file, not the lowest age";
    // Level 61 multiplies the base cost by 10 sixty times. Each letter stands for a factor of
    // 1000, so 2A moves up twenty letters to 2U.
    EXPECT_EQ(config->GetFoodProductionCost(107, 61).GetValueTextInNormal(), "2U") << "far beyond a float";
    // 900 + 200 * (3 - 1) = 1300.
    EXPECT_EQ(config->GetTowerHealthValue(107, 3).GetValueInInteger(), 1300);
    EXPECT_EQ(config->GetGoldDrop(10101).GetValueInInteger(), 7);
    // Amounts without a row are zero instead of borrowed from another row, as with the starting
    // food below.
    EXPECT_FALSE(config->GetGoldDrop(101).IsGreaterThanZero());
    EXPECT_EQ(config->GetAgeFoodStart(102), 0);
}

TEST_F(CampaignProgress, ATableWithoutWavesIsRefused) {
    assets.Write(TABLE, "{}");
    Boot();
    EXPECT_THROW(LoadResourceService::LoadCsv<Campaign::CampaignConfigData>(), Engine::ContentError);
}

TEST_F(CampaignProgress, OnlyBeatingTheHighestEnemyOpensTheNext) {
    Progress().OnEnterCampaign();
    // Beating the highest enemy opens the next one, selects it and sets the battle count back to
    // 0.
    Progress().OnWinBattle();
    EXPECT_THAT(SelectedAndReached(), Pair(2, 2));
    EXPECT_EQ(Progress().BattleCountWithinAge(), 0);

    // Selecting forwards stops at the highest enemy reached, and selecting backwards stops at 1.
    Progress().OnSelectEnemyAge(true);
    EXPECT_THAT(SelectedAndReached(), Pair(2, 2));
    Progress().OnSelectEnemyAge(false);
    Progress().OnSelectEnemyAge(false);
    EXPECT_THAT(SelectedAndReached(), Pair(1, 2));
    // Winning against an enemy beaten before moves the selection on but opens nothing new.
    Progress().OnWinBattle();
    EXPECT_THAT(SelectedAndReached(), Pair(2, 2));

    // Neither a number far too high nor a further win may lead past enemy 11, and the save keeps
    // that limit.
    Progress().OnCheatEnemyAge(99);
    Progress().OnWinBattle();
    Boot();
    EXPECT_THAT(SelectedAndReached(), Pair(11, 11));
}

TEST_F(CampaignProgress, PurchasesChargeTheirPriceOrChangeNothing) {
    std::vector<std::pair<MessageId, int>> heard;
    for (const MessageId key : {MessageId::food_production_enhance_success, MessageId::tower_health_enhance_success,
                                MessageId::unlock_new_character_success, MessageId::evolve_new_age}) {
        // The key is captured by value, because the loop variable is gone by the time a message
        // arrives.
        MessageExtension::Sub(key, [&heard, key](int value) { heard.emplace_back(key, value); });
    }
    // The three purchases cost 10, 5 and 30, leaving 19 of 64. The second food level costs 10 * 2
    // = 20, so it fails for want of a single coin.
    SetGold(64);
    EXPECT_EQ(Progress().OnUpgradeFoodProductionLevel().LogicCode, LogicCode::SUCCESS);
    EXPECT_EQ(Progress().OnUpgradeTowerHealthLevel().LogicCode, LogicCode::SUCCESS);
    EXPECT_EQ(Progress().OnUnlockNewCharacter(10102).LogicCode, LogicCode::SUCCESS);
    EXPECT_EQ(Gold(), 19);

    EXPECT_EQ(Progress().OnUnlockNewCharacter(10102).LogicCode, LogicCode::CAMPAIGN_CHARACTER_ALREADY_UNLOCKED);
    EXPECT_EQ(Progress().OnUpgradeFoodProductionLevel().LogicCode, LogicCode::NOT_ENOUGH_RESOURCES);
    EXPECT_EQ(Progress().OnUnlockNewAge().LogicCode, LogicCode::NOT_ENOUGH_RESOURCES);
    // The three refused purchases published nothing.
    EXPECT_THAT(heard, ElementsAre(Pair(MessageId::food_production_enhance_success, 1),
                                   Pair(MessageId::tower_health_enhance_success, 1),
                                   Pair(MessageId::unlock_new_character_success, 10102)));
    Boot();
    EXPECT_EQ(Gold(), 19);
    EXPECT_EQ(Progress().GetCurrentFoodProductionValue(), 0.5f);
    EXPECT_EQ(Progress().GetCurrentTowerHealthValue().GetValueInInteger(), 1100);
    EXPECT_TRUE(Progress().IsCharacterUnlocked(10102));
    EXPECT_FALSE(Progress().IsCharacterUnlocked(10103));
}

TEST_F(CampaignProgress, EvolvingStartsTheAgeAfreshButRemembersTheBestEnemy) {
    // 150 pays for the food level at 10, the soldier at 30 and the age at 100, leaving 10.
    SetGold(150);
    Progress().OnWinBattle();
    Progress().OnUpgradeFoodProductionLevel();
    Progress().OnUnlockNewCharacter(10102);
    EXPECT_EQ(Progress().OnUnlockNewAge().LogicCode, LogicCode::SUCCESS);

    Boot();
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(Progress().GetCurrentThirdCharacterFullId(), 10203);
    EXPECT_EQ(Progress().FoodProductionLevel(), 1);
    EXPECT_FALSE(Progress().IsCharacterUnlocked(10102));
    EXPECT_TRUE(Progress().IsCharacterUnlocked(10201));
    EXPECT_THAT(SelectedAndReached(), Pair(1, 1));

    Progress().OnEnterCampaign();
    Progress().OnWinBattle();
    // A first victory over this enemy would have reset the count to 0, as it does in a new game.
    // Here the second enemy was already opened before evolving, so the battle is counted instead.
    EXPECT_EQ(Progress().BattleCountWithinAge(), 1) << "the second enemy had been reached before";

    Progress().OnCheatAllyAge(11);
    EXPECT_EQ(Progress().OnUnlockNewAge().LogicCode, LogicCode::CAMPAIGN_MAX_AGE);
}

TEST_F(CampaignProgress, ASaveWithAnAgeThatDoesNotExistIsSetAside) {
    Progress().OnCheatAllyAge(7);
    // The game is closed before its save is edited, so the changed file is what the next boot
    // reads. The replacement takes the first 7 in the text and turns age 7 into 70.
    Quit();
    std::string save = data.Read("player_campaign.json");
    data.Write("player_campaign.json", save.replace(save.find('7'), 1, "70"));
    Boot();
    EXPECT_EQ(Progress().CurrentAge(), 1);
    EXPECT_FALSE(TakeLog(Engine::LogLevel::error).empty());
}

}  // namespace
