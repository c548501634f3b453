#pragma once

#include "Scripts/Base/ResultCode.h"
#include "Scripts/Dungeon/PlayerDungeonCollection.h"
#include "Scripts/Player/PersistedService.h"
#include "Scripts/Resource/ResourceItem.h"
#include "Scripts/TimeManager/TimeConstant.h"

#include <optional>

namespace Dungeon {

class DungeonConfigData;

/// Keeps the levels and the keys of the two dungeons. Entering needs a key, but only a win spends it. The keys are
/// topped up every day, and a few more can be earned by ads.
class DungeonService final
    : public Player::PersistedService<PlayerDungeonCollection, Player::PlayerCollectionName::player_dungeon> {
public:
    void SetUp() override;
    /// A new player gets the first keys here.
    void CreateOrLoadPlayerCollection() override;
    /// A saved level that the dungeon does not have becomes the nearest that it has.
    void ReloadPlayerCollection() override;

    static Money::MoneyType GetDungeonKey(DungeonType type);

    int GetLevelReached(DungeonType type) const { return Collection().GetDungeonLevelReached(type); }
    int GetLevelSelected(DungeonType type) const { return Collection().GetDungeonLevelSelected(type); }
    int GetWatchedAdNumber(DungeonType type) const { return Collection().GetDungeonWatchAdNumber(type); }
    /// Negative once that midnight has passed without a refresh.
    TimeManager::TimeSpan GetRemainTimeToRefreshNewDay() const;

    /// None for a level without a reward row.
    std::optional<Resource::ResourceItem> GetSelectedReward(DungeonType type) const;
    std::optional<Resource::ResourceItem> GetCurrentSelectedGemDungeonReward() const;
    /// The boss dungeon's.
    std::optional<Resource::ResourceItem> GetCurrentSelectedGoldDungeonReward() const;

    Base::ResultCode CanEnterDungeon(DungeonType type) const;
    /// Grants the key for an ad that has been watched.
    Base::ResultCode OnWatchedAdEnterDungeon(DungeonType type);
    /// Steps the selection, no further than the first level and the level reached.
    void OnSelectDungeon(bool selectNext, DungeonType type);

    /// Spends a key and pays the selected level. A win that opens the next level publishes dungeon_win_game.
    void OnWinGemDungeon();
    void OnWinBossDungeon();

    void CheckRefreshNewDay();
    void CheatDungeonLevel(DungeonType type, int level);

private:
    static void TopUpKeys();
    void OnWinDungeon(DungeonType type, int maxLevel);

    Engine::Ref<const DungeonConfigData> _dungeonConfigData;
};

}  // namespace Dungeon
