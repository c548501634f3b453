/*
 * Runs the battle screens of the gem and the boss dungeon on top of the campaign's BattleScreen. A
 * concrete screen looks up the selected level in Initialize and hands an age and an enemy total to
 * StartBattle, which resets the counter, fills the cards and starts the food. From then on
 * messages drive it: a death lowers the counter, and the end of the game stops the food.
 */
#include "Scripts/Dungeon/UI/DungeonBattleScreen.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"

#include <fmt/format.h>

namespace Dungeon {

using MessagePubSub::MessageId;

void DungeonBattleScreen::Bind(Engine::Fields& fields) {
    BattleScreen::Bind(fields);
    fields.Add("enemyRemainTxt", enemyRemainTxt);
}

void DungeonBattleScreen::StartBattle(int allyAgeId, int totalEnemies) {
    _totalEnemies = _remainEnemies = totalEnemies;
    ShowEnemies();
    for (const auto& card : spawnCards) {
        card->InitData(allyAgeId, FoodPayer(), true);
    }
    StartFood(allyAgeId);
}

void DungeonBattleScreen::OnEnemyDie() {
    --_remainEnemies;
    ShowEnemies();
}

void DungeonBattleScreen::ShowEnemies() {
    // With 10 enemies in total and 3 dead this shows "7/10".
    enemyRemainTxt->SetText(fmt::format("{}/{}", _remainEnemies, _totalEnemies));
}

Engine::Task<> ScreenGemDungeon::Initialize(Orvane::Args) {
    const DungeonGemConfigCsv& level = LoadResourceService::LoadCsv<DungeonConfigData>()->GetGemDungeonConfig(
        PlayerService::DungeonService().GetLevelSelected(DungeonType::gem_dungeon));
    // BaseFoodProduction returns this member, so it is set before StartBattle gets the food going;
    // until then it is 0.
    _foodProduction = level.foodProduction;
    StartBattle(level.allyAgeId, level.GetTotalEnemyNumber());
    return {};
}

void ScreenGemDungeon::OnCreate() {
    DungeonBattleScreen::OnCreate();
    MessageExtension::Sub(this, MessageId::dungeon_gem_update_enemy_die, &ScreenGemDungeon::OnEnemyDie);
    MessageExtension::Sub(this, MessageId::dungeon_gem_finish_game, &ScreenGemDungeon::StopFood);
}

Engine::Task<> ScreenBossDungeon::Initialize(Orvane::Args) {
    const DungeonBossConfigCsv& level = LoadResourceService::LoadCsv<DungeonConfigData>()->GetBossDungeonConfig(
        PlayerService::DungeonService().GetLevelSelected(DungeonType::boss_dungeon));
    StartBattle(PlayerService::CampaignService().GetCurrentAgeFullId(),
                static_cast<int>(level.levelCampaignConfigs.size()));
    return {};
}

void ScreenBossDungeon::OnCreate() {
    DungeonBattleScreen::OnCreate();
    // The boss dungeon listens to the dungeon_gold messages; the gem screen has its own pair, so
    // neither counts the other's deaths.
    MessageExtension::Sub(this, MessageId::dungeon_gold_update_enemy_die, &ScreenBossDungeon::OnEnemyDie);
    MessageExtension::Sub(this, MessageId::dungeon_gold_finish_game, &ScreenBossDungeon::StopFood);
}

}  // namespace Dungeon
