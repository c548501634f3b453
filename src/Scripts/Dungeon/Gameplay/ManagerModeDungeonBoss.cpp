/*
 * Supplies the boss dungeon's enemies to DungeonManager. OpenLevel copies the level's row and
 * warms its units, and after the opening delay SendNextEnemies starts one routine that brings in
 * the whole list. The flag set there tells the base class that nothing more is to come.
 */
#include "Scripts/Dungeon/Gameplay/ManagerModeDungeonBoss.h"

#include "Engine/Async/Waits.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Character/BossBridge.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Gameplay/GameplayHelper.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Player/PlayerService.h"

namespace Dungeon {

using MessagePubSub::MessageId;

ManagerModeDungeonBoss::ManagerModeDungeonBoss()
    : DungeonManager({
          .Type = DungeonType::boss_dungeon,
          .BattleType = Tracking::FirebaseBattleType::DUNGEON_BOSS,
          .EnemyDieMessage = MessageId::dungeon_gold_update_enemy_die,
          .FinishMessage = MessageId::dungeon_gold_finish_game,
          .ResultDialog = UI::ModalType::modal_boss_dungeon_result,
      }) {}

float ManagerModeDungeonBoss::OpenLevel(int level) {
    _levelConfigData = LoadResourceService::LoadCsv<DungeonConfigData>()->GetBossDungeonConfig(level);
    // Both sides of the field take the campaign's current age, as a boss level has no age of its
    // own.
    const int ageId = PlayerService::CampaignService().GetCurrentAgeFullId();
    OpenField(ageId, ageId);
    for (const LevelBossDungeonConfig& boss : _levelConfigData.levelCampaignConfigs) {
        GameplayHelper::WarmCharacter(boss.characterId);
    }
    return DungeonConstant::TIME_DELAY_SPAWN_BOSS;
}

float ManagerModeDungeonBoss::SendNextEnemies() {
    StartRoutine(SpawnBosses()).Forget();
    // This makes HasEnemiesToSend false, so the bosses are sent once and the 0 returned below is
    // never counted down.
    _bossSpawned = true;
    return 0;
}

void ManagerModeDungeonBoss::RecordWin() {
    PlayerService::DungeonService().OnWinBossDungeon();
}

float ManagerModeDungeonBoss::BossRemainingHealth() const {
    // An empty field gives 0, and so does a first entry whose pointer is null.
    const auto boss = aliveEnemies.empty() ? nullptr : aliveEnemies.front().second;
    return boss ? boss->CharacterStatsBridge()->GetCurrentHealthPercent() : 0;
}

Engine::Task<> ManagerModeDungeonBoss::SpawnBosses() {
    constexpr auto SIDE = Character::CharacterType::enemy;
    // The loop pauses between bosses, so it walks the manager's own copy of the row, which
    // outlives each pause.
    for (const LevelBossDungeonConfig& row : _levelConfigData.levelCampaignConfigs) {
        const auto unit = GameplayHelper::SpawnCharacter(row.characterId, RandomSpawnPosition(SIDE, SPAWN_X_GAP));
        // Only a unit that is a BossBridge takes the level from the table. Any other unit is
        // enlisted without it.
        if (const auto boss = unit.As<Character::BossBridge>()) {
            boss->SetLevel(row.characterLevel);
        }
        Enlist(*unit, SIDE);
        co_await Engine::Delay(SPAWN_INTERVAL);
    }
}

}  // namespace Dungeon
