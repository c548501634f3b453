#pragma once

#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/Dungeon/Gameplay/DungeonManager.h"

namespace Dungeon {

/// The boss dungeon's battle: the player has a few seconds to gather an army of the campaign's age, and then all the
/// level's bosses come at once.
class ManagerModeDungeonBoss final : public DungeonManager {
public:
    ManagerModeDungeonBoss();

    Gameplay::GameplayMode GameplayMode() const override { return Gameplay::GameplayMode::boss_dungeon; }

private:
    float OpenLevel(int level) override;
    bool HasEnemiesToSend() const override { return !_bossSpawned; }
    float SendNextEnemies() override;
    void RecordWin() override;
    /// Of the first boss that is still alive.
    float BossRemainingHealth() const override;

    Engine::Task<> SpawnBosses();

    DungeonBossConfigCsv _levelConfigData;
    bool _bossSpawned = false;
};

}  // namespace Dungeon
