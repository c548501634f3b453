/*
 * Drives the course of a dungeon battle, while the derived modes supply the enemies and record the
 * win. Opening reads the selected level and starts the countdown that OpenLevel returns;
 * AdvanceBattle then alternates between waiting and sending until nothing is left to send. From
 * then on an empty field means victory.
 */
#include "Scripts/Dungeon/Gameplay/DungeonManager.h"

#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "common/Singleton.h"

namespace Dungeon {
namespace {

constexpr float RESULT_BACKDROP_ALPHA = 0;

}  // namespace

void DungeonManager::OnOpenMode() {
    stageId = PlayerService::DungeonService().GetLevelSelected(_identity.Type);
    Singleton::Of<Tracking::FirebaseBattleTracker>().LogBattleStart(_identity.BattleType, stageId);
    _spawnDelayTimer = OpenLevel(stageId);
}

void DungeonManager::OnCloseMode() {
    BattleManager::OnCloseMode();
    // OnFinishGame has already reported a finished battle, so only one that was left early is
    // reported here.
    if (!IsFinishGame()) {
        SendBattleEndTracking();
    }
}

void DungeonManager::AdvanceBattle(float dt) {
    if (!HasEnemiesToSend()) {
        // A last wave without a unit leaves no death that could end the battle.
        CheckWin();
    } else if (_spawnDelayTimer <= 0) {
        // The new delay replaces the timer, and any overshoot is dropped. A delay of 1 with steps
        // of 0.4 runs to 0.6, 0.2 and -0.2, and the enemies come on the fourth call.
        _spawnDelayTimer = SendNextEnemies();
    } else {
        _spawnDelayTimer -= dt;
    }
}

void DungeonManager::OnEnemyDie(Character::CharacterBridge&) {
    MessageExtension::Pub(_identity.EnemyDieMessage);
    CheckWin();
}

void DungeonManager::OnFinishGame(bool isWin) {
    MessageExtension::Pub(_identity.FinishMessage);
    if (isWin) {
        // Read before RecordWin, which may move the selection to the next level and so change the
        // answer.
        _reward = PlayerService::DungeonService().GetSelectedReward(_identity.Type);
        RecordWin();
    }
    SendBattleEndTracking();
}

void DungeonManager::PresentResult(bool isWin) {
    ShowResult(_identity.ResultDialog, RESULT_BACKDROP_ALPHA,
               _reward ? Orvane::Args{isWin, *_reward} : Orvane::Args{isWin});
}

void DungeonManager::CheckWin() {
    // An empty field alone is not enough, since it can also occur between two waves.
    if (aliveEnemies.empty() && !HasEnemiesToSend()) {
        Win();
    }
}

void DungeonManager::SendBattleEndTracking() const {
    Tracking::BattleEndMemo memo = MakeBattleEndMemo(Outcome());
    memo.bossRemainingHealth = BossRemainingHealth();
    Singleton::Of<Tracking::FirebaseBattleTracker>().LogBattleEnd(_identity.BattleType, memo);
}

}  // namespace Dungeon
