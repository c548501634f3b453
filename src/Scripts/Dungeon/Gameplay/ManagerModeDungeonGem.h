#pragma once

#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/Dungeon/DungeonConstant.h"
#include "Scripts/Dungeon/Gameplay/DungeonManager.h"

namespace Dungeon {

/// The gem dungeon's battle: waves of soldiers on fixed countdowns, fought in the age that the level lends the player.
class ManagerModeDungeonGem final : public DungeonManager {
public:
    ManagerModeDungeonGem();

    Gameplay::GameplayMode GameplayMode() const override { return Gameplay::GameplayMode::gem_dungeon; }

private:
    float OpenLevel(int level) override;
    bool HasEnemiesToSend() const override { return _currentWave <= _levelConfigData.GetMaxWave(); }
    float SendNextEnemies() override;
    void RecordWin() override;

    int UnitOf(const DungeonSpawnCsv& wave) const;

    DungeonGemConfigCsv _levelConfigData;
    /// The next wave to send.
    int _currentWave = DungeonConstant::MIN_SPAWN_WAVE;
};

}  // namespace Dungeon
