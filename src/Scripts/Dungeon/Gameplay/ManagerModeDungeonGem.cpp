/*
 * Supplies the gem dungeon's waves to DungeonManager. OpenLevel copies the level's row, and
 * _currentWave then walks through its waves, each call sending one and returning the wait before
 * the next. Because that wait starts at once, a wave can arrive while the previous one is still
 * alive.
 */
#include "Scripts/Dungeon/Gameplay/ManagerModeDungeonGem.h"

#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Gameplay/GameplayHelper.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Player/PlayerService.h"

namespace Dungeon {

using MessagePubSub::MessageId;

ManagerModeDungeonGem::ManagerModeDungeonGem()
    : DungeonManager({
          .Type = DungeonType::gem_dungeon,
          .BattleType = Tracking::FirebaseBattleType::DUNGEON_GEM,
          .EnemyDieMessage = MessageId::dungeon_gem_update_enemy_die,
          .FinishMessage = MessageId::dungeon_gem_finish_game,
          .ResultDialog = UI::ModalType::modal_gem_dungeon_result,
      }) {}

float ManagerModeDungeonGem::OpenLevel(int level) {
    _levelConfigData = LoadResourceService::LoadCsv<DungeonConfigData>()->GetGemDungeonConfig(level);
    OpenField(_levelConfigData.allyAgeId, _levelConfigData.allyAgeId);
    for (const DungeonSpawnCsv& wave : _levelConfigData.spawnData) {
        GameplayHelper::WarmCharacter(UnitOf(wave));
    }
    // A level without waves throws here, when the battle opens.
    return _levelConfigData.GetSpawnData(_currentWave).delayTime;
}

float ManagerModeDungeonGem::SendNextEnemies() {
    const DungeonSpawnCsv& wave = _levelConfigData.GetSpawnData(_currentWave);
    StartRoutine(SendEnemies(UnitOf(wave), wave.number, SPAWN_X_GAP)).Forget();
    // With three waves, sending wave 3 moves the counter to 4. GetSpawnData then falls back to row
    // 3 instead of failing, and its delay goes unused because HasEnemiesToSend is already false.
    return _levelConfigData.GetSpawnData(++_currentWave).delayTime;
}

void ManagerModeDungeonGem::RecordWin() {
    PlayerService::DungeonService().OnWinGemDungeon();
}

int ManagerModeDungeonGem::UnitOf(const DungeonSpawnCsv& wave) const {
    return CampaignHelper::GetCharacterId(_levelConfigData.enemyAgeId, wave.characterId);
}

}  // namespace Dungeon
