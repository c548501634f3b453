/*
 * Carries the player's dungeon progress from loading through selection, ads and wins to the daily
 * refresh. Levels and ad counts live in the persisted collection, while keys are ordinary money
 * handled by ResourceService and PlayerService. Entry only checks for a key, and OnWinDungeon
 * later takes it, pays the reward and opens the next level. Methods that change the collection
 * save it themselves, except ReloadPlayerCollection, which only corrects the loaded levels in
 * memory.
 */
#include "Scripts/Dungeon/DungeonService.h"

#include "Scripts/Dungeon/DungeonConfigData.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/TimeManager/TimeService.h"

#include <algorithm>

namespace Dungeon {
namespace {

using MessagePubSub::MessageId;
using Resource::EarnSource;
using Resource::ResourceFromType;

Resource::BigNumber Keys(int number) {
    return {Resource::UnitType::normal, number};
}

}  // namespace

void DungeonService::SetUp() {
    // ReloadPlayerCollection reads the highest levels from this config, so it has to be in place
    // before any progress is loaded.
    _dungeonConfigData = LoadResourceService::LoadCsv<DungeonConfigData>();
    PersistedService::SetUp();
    MessageExtension::Sub(this, MessageId::new_day, &DungeonService::CheckRefreshNewDay,
                          MessagePubSub::MessagePriority::HIGHEST);
}

void DungeonService::CreateOrLoadPlayerCollection() {
    if (HasCollection()) {
        return;
    }
    ReloadPlayerCollection();
    // Only a player without a copy on the device gets keys here; for the others, the top-up waits
    // for the new day.
    if (!HasDeviceCopy()) {
        TopUpKeys();
    }
}

void DungeonService::ReloadPlayerCollection() {
    using DungeonConstant::DUNGEON_MIN_LEVEL;
    PersistedService::ReloadPlayerCollection();
    for (auto& [type, dungeon] : Collection().Dungeons) {
        const int last = type == DungeonType::gem_dungeon ? _dungeonConfigData->GetGemDungeonMaxLevel()
                                                          : _dungeonConfigData->GetBossDungeonMaxLevel();
        // The lower bound is applied last, so that a dungeon without reward rows, whose last level
        // is 0, still ends up at level 1. With 10 levels, a saved 14 becomes 10 and a saved 0
        // becomes 1.
        for (int* level : {&dungeon.LevelReached, &dungeon.LevelSelected}) {
            *level = std::max(std::min(*level, last), DUNGEON_MIN_LEVEL);
        }
    }
}

Money::MoneyType DungeonService::GetDungeonKey(DungeonType type) {
    return type == DungeonType::gem_dungeon ? Money::MoneyType::gem_dungeon_key : Money::MoneyType::boss_dungeon_key;
}

TimeManager::TimeSpan DungeonService::GetRemainTimeToRefreshNewDay() const {
    return TimeService::GetRemainTimeToNextRefresh(Collection().TimeRefreshNewDay, Collection().DaysGiven);
}

std::optional<Resource::ResourceItem> DungeonService::GetSelectedReward(DungeonType type) const {
    return type == DungeonType::gem_dungeon ? GetCurrentSelectedGemDungeonReward()
                                            : GetCurrentSelectedGoldDungeonReward();
}

std::optional<Resource::ResourceItem> DungeonService::GetCurrentSelectedGemDungeonReward() const {
    return _dungeonConfigData->GetGemDungeonLevelReward(GetLevelSelected(DungeonType::gem_dungeon));
}

std::optional<Resource::ResourceItem> DungeonService::GetCurrentSelectedGoldDungeonReward() const {
    return _dungeonConfigData->GetBossDungeonLevelReward(GetLevelSelected(DungeonType::boss_dungeon));
}

// Only checks the balance. The key is taken in OnWinDungeon, so a lost battle costs nothing.
Base::ResultCode DungeonService::CanEnterDungeon(DungeonType type) const {
    if (!PlayerService::MoneyService().IsHaveEnoughMoney(GetDungeonKey(type), 1)) {
        return {Base::LogicCode::NOT_ENOUGH_RESOURCES};
    }
    return {};
}

Base::ResultCode DungeonService::OnWatchedAdEnterDungeon(DungeonType type) {
    // Checked before anything is granted. Each dungeon has its own count, which OnNewDayRefresh
    // sets back to 0. Keys from ads may lift the balance above the daily top-up amount.
    if (GetWatchedAdNumber(type) >= DungeonConstant::DUNGEON_WATCH_AD_LIMIT) {
        return {Base::LogicCode::DUNGEON_WATCHED_AD_REACHED_LIMIT};
    }
    ResourceService::AddMoney(GetDungeonKey(type), Keys(1), EarnSource::enter_dungeon, Engine::EnumName(type),
                              ResourceFromType::ads);
    Collection().OnWatchedAdDungeon(type);
    SavePlayerCollection();
    return {};
}

void DungeonService::OnSelectDungeon(bool selectNext, DungeonType type) {
    const int selected = GetLevelSelected(type);
    // With levels 1 to 3 open, a step forward from 3 stays at 3 and a step back from 1 stays at 1.
    Collection().OnChangeSelectedLevelDungeon(selectNext ? std::min(selected + 1, GetLevelReached(type))
                                                         : std::max(selected - 1, DungeonConstant::DUNGEON_MIN_LEVEL),
                                              type);
    SavePlayerCollection();
}

void DungeonService::OnWinGemDungeon() {
    OnWinDungeon(DungeonType::gem_dungeon, _dungeonConfigData->GetGemDungeonMaxLevel());
}

void DungeonService::OnWinBossDungeon() {
    OnWinDungeon(DungeonType::boss_dungeon, _dungeonConfigData->GetBossDungeonMaxLevel());
}

void DungeonService::CheckRefreshNewDay() {
    PlayerDungeonCollection& dungeons = Collection();
    // The callback does the day's work, and the save follows only when GiveNewDay returns true, so
    // that the new day, the cleared ad counts and the record of the refresh are stored together.
    if (TimeService::GiveNewDay(dungeons.TimeRefreshNewDay, dungeons.DaysGiven, [this] {
            TopUpKeys();
            Collection().OnNewDayRefresh();
        })) {
        SavePlayerCollection();
    }
}

// Stores the level as given and leaves the selection alone. The limits of the config are applied
// in ReloadPlayerCollection.
void DungeonService::CheatDungeonLevel(DungeonType type, int level) {
    Collection().OnChangeLevelReachedDungeon(level, type);
    SavePlayerCollection();
}

void DungeonService::TopUpKeys() {
    for (const DungeonType type : {DungeonType::gem_dungeon, DungeonType::boss_dungeon}) {
        const Money::MoneyType key = GetDungeonKey(type);
        const int held = PlayerService::MoneyService().GetMoney(key).GetValueInInteger();
        // Fills up to the limit instead of adding a fixed amount: 0 held gives 2 more, 1 held
        // gives 1 more, and 5 held stay 5.
        if (held < DungeonConstant::DUNGEON_REGEN_MAX_KEY) {
            ResourceService::AddMoney(key, Keys(DungeonConstant::DUNGEON_REGEN_MAX_KEY - held),
                                      EarnSource::dungeon_auto_regen, std::nullopt, ResourceFromType::normal);
        }
    }
}

void DungeonService::OnWinDungeon(DungeonType type, int maxLevel) {
    const std::string sourceId = Engine::EnumName(type);
    ResourceService::SubMoney(GetDungeonKey(type), Keys(1), Resource::SpendSource::dungeon, sourceId);
    // The reward depends on the selected level, so it has to be paid before the selection moves on
    // below.
    if (const auto reward = GetSelectedReward(type)) {
        ResourceService::Add(*reward, EarnSource::dungeon, sourceId, ResourceFromType::normal);
    }
    const int reached = GetLevelReached(type);
    const int selected = GetLevelSelected(type);
    // Only a win at the edge of the progress opens a level. With 3 reached, 3 selected and 10
    // levels, both become 4; a replay of level 2, or a win on level 10 with 10 reached, still
    // costs a key and pays but moves nothing and publishes nothing.
    if (reached < maxLevel && selected >= reached) {
        Collection().OnChangeLevelReachedDungeon(reached + 1, type);
        Collection().OnChangeSelectedLevelDungeon(selected + 1, type);
        SavePlayerCollection();
        MessageExtension::Pub(MessageId::dungeon_win_game, type);
    }
}

}  // namespace Dungeon
