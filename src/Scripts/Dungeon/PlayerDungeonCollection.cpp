/*
 * Stores the progress in each dungeon and describes it for saving and loading. Reads go through
 * RecordOrNew and leave the map as it is, while changes go through CreatePlayerDungeon, which adds
 * a missing record. Saving is left to the caller.
 */
#include "Scripts/Dungeon/PlayerDungeonCollection.h"

#include "Scripts/Dungeon/DungeonTag.h"
#include "Scripts/TimeManager/TimeService.h"

namespace Dungeon {

void PlayerDungeon::Describe(SaveLoad::Archive& archive) {
    archive.Field("DungeonType", DungeonTag::DUNGEON_TYPE, DungeonType);
    archive.Field("LevelReached", DungeonTag::LEVEL_REACHED, LevelReached, 0);
    archive.Field("LevelSelected", DungeonTag::LEVEL_SELECTED, LevelSelected, 0);
    archive.Field("WatchedAdsNumber", DungeonTag::WATCHED_ADS_NUMBER, WatchedAdsNumber);
    // Takes the values as they stand now, so it has to follow the fields that may fill them.
    archive.RequireCounts({LevelReached, LevelSelected, WatchedAdsNumber});
}

PlayerDungeonCollection::PlayerDungeonCollection() : TimeRefreshNewDay(TimeService::TodayMidnight()) {}

void PlayerDungeonCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("TimeRefreshNewDay", DungeonTag::TIME_REFRESH_NEW_DAY, TimeRefreshNewDay);
    archive.Field("DaysGiven", DungeonTag::DAYS_GIVEN, DaysGiven);
    archive.Field("Dungeons", DungeonTag::DUNGEONS, Dungeons);
}

const PlayerDungeon* PlayerDungeonCollection::GetPlayerDungeon(DungeonType type) const {
    const auto found = Dungeons.find(type);
    return found == Dungeons.end() ? nullptr : &found->second;
}

void PlayerDungeonCollection::OnNewDayRefresh() {
    // A dungeon without a record needs no reset, as its count already reads as 0.
    for (auto& [type, dungeon] : Dungeons) {
        dungeon.WatchedAdsNumber = 0;
    }
}

// Gives a copy, so changing the result does not change the progress. Without a record it reads as
// level 1 and no ads.
PlayerDungeon PlayerDungeonCollection::RecordOrNew(DungeonType type) const {
    const PlayerDungeon* dungeon = GetPlayerDungeon(type);
    return dungeon ? *dungeon : PlayerDungeon{};
}

PlayerDungeon& PlayerDungeonCollection::CreatePlayerDungeon(DungeonType type) {
    PlayerDungeon& dungeon = Dungeons[type];
    // A new record starts out as gem_dungeon, the enum's zero value, so a boss record would carry
    // the wrong key without this.
    dungeon.DungeonType = type;
    return dungeon;
}

}  // namespace Dungeon
