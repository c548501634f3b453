#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/Dungeon/DungeonConstant.h"
#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/Player/BasePlayerCollection.h"

#include <map>
#include <vector>

namespace Dungeon {

/// The player's progress in one dungeon.
struct PlayerDungeon final : SaveLoad::IFirestoreDeserialize {
    void Describe(SaveLoad::Archive& archive) override;
    Dungeon::DungeonType Key() const { return DungeonType; }

    Dungeon::DungeonType DungeonType{};
    /// The highest level that is open.
    int LevelReached = DungeonConstant::DUNGEON_MIN_LEVEL;
    /// The level of the next battle.
    int LevelSelected = DungeonConstant::DUNGEON_MIN_LEVEL;
    /// Since the last daily refresh.
    int WatchedAdsNumber = 0;
};

/// The progress in both dungeons. A dungeon gets its record with its first change.
class PlayerDungeonCollection final : public Player::BasePlayerCollection {
public:
    PlayerDungeonCollection();

    void Describe(SaveLoad::Archive& archive) override;

    /// Null while the dungeon has no record.
    const PlayerDungeon* GetPlayerDungeon(DungeonType type) const;
    int GetDungeonLevelReached(DungeonType type) const { return RecordOrNew(type).LevelReached; }
    int GetDungeonLevelSelected(DungeonType type) const { return RecordOrNew(type).LevelSelected; }
    int GetDungeonWatchAdNumber(DungeonType type) const { return RecordOrNew(type).WatchedAdsNumber; }

    void OnChangeLevelReachedDungeon(int level, DungeonType type) { CreatePlayerDungeon(type).LevelReached = level; }
    void OnChangeSelectedLevelDungeon(int level, DungeonType type) { CreatePlayerDungeon(type).LevelSelected = level; }
    void OnWatchedAdDungeon(DungeonType type) { ++CreatePlayerDungeon(type).WatchedAdsNumber; }
    /// Forgets the ads watched the day before. The day itself is recorded by TimeService::GiveNewDay.
    void OnNewDayRefresh();

    /// The UTC midnight of the last daily refresh.
    Engine::DateTime TimeRefreshNewDay;
    /// The midnights of the days whose keys were given, in the order given.
    std::vector<Engine::DateTime> DaysGiven;
    std::map<DungeonType, PlayerDungeon> Dungeons;

private:
    PlayerDungeon RecordOrNew(DungeonType type) const;
    /// Gives the existing record when there is one.
    PlayerDungeon& CreatePlayerDungeon(DungeonType type);
};

}  // namespace Dungeon
