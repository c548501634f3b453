/*
 * Turns the dungeon tables into maps keyed by level and answers lookups on them. Bind ties the
 * columns to the row lists, and Convert then keys those lists into the public maps that the
 * getters read, so a getter has rows to offer only after Convert. Level setups and waves fall back
 * to the highest row, whereas rewards have no fallback, because a missing reward row means that
 * nothing is paid.
 */
#include "Scripts/Dungeon/DungeonConfigData.h"

#include "Engine/Core/Errors.h"

namespace Dungeon {
namespace {

// Any key without a row gets the highest row, even one below the first: with rows 1 to 3, both 5
// and 0 give row 3. An empty map throws, as there is nothing to refer to. The reference points
// into the map and lives no longer than it.
template <class Row>
const Row& RowOrLast(const std::map<int, Row>& rows, int key) {
    if (rows.empty()) {
        throw Engine::ContentError("Dungeon.DungeonConfigData", "a dungeon has no levels, or a level no waves");
    }
    const auto found = rows.find(key);
    return found != rows.end() ? found->second : rows.rbegin()->second;
}

// The highest key and not the count: rows 1, 2 and 5 give 5. An empty map gives 0.
template <class Row>
int HighestKey(const std::map<int, Row>& rows) {
    return rows.empty() ? 0 : rows.rbegin()->first;
}

std::optional<Resource::ResourceItem> RewardOf(const std::map<int, DungeonRewardCsv>& rows, int level) {
    const auto found = rows.find(level);
    return found == rows.end() ? std::nullopt : std::optional{found->second.reward.ToResourceItem()};
}

}  // namespace

void DungeonRewardCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("level", level);
    columns.AddRequired("reward", reward);
}

void DungeonSpawnCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("waveId", waveId);
    columns.AddRequired("characterId", characterId);
    columns.AddRequired("number", number);
    columns.Add("delayTime", delayTime);
}

void DungeonGemConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("level", level);
    columns.AddRequired("foodProduction", foodProduction);
    columns.AddRequired("allyAgeId", allyAgeId);
    columns.AddRequired("enemyAgeId", enemyAgeId);
    columns.AddRequired("spawnData", spawnData);
}

// The waves are keyed only while the map is empty, so a second call changes nothing.
void DungeonGemConfigCsv::LoadData() {
    if (sortedSpawnData.empty()) {
        CsvReader::KeyRows(sortedSpawnData, spawnData, &DungeonSpawnCsv::waveId);
    }
}

const DungeonSpawnCsv& DungeonGemConfigCsv::GetSpawnData(int wave) const {
    return RowOrLast(sortedSpawnData, wave);
}

// With wave ids 1, 2 and 4 this gives 4, and GetSpawnData(3) hands out the row of wave 4 as well.
int DungeonGemConfigCsv::GetMaxWave() const {
    return HighestKey(sortedSpawnData);
}

int DungeonGemConfigCsv::GetTotalEnemyNumber() const {
    int total = 0;
    for (const auto& [id, wave] : sortedSpawnData) {
        total += wave.number;
    }
    return total;
}

void LevelBossDungeonConfig::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("characterId", characterId);
    columns.AddRequired("characterLevel", characterLevel);
}

void DungeonBossConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("level", level);
    columns.AddRequired("levelCampaignConfigs", levelCampaignConfigs);
}

const DungeonGemConfigCsv& DungeonConfigData::GetGemDungeonConfig(int level) const {
    return RowOrLast(gemDungeonConfigMap, level);
}

const DungeonBossConfigCsv& DungeonConfigData::GetBossDungeonConfig(int level) const {
    return RowOrLast(bossDungeonConfigMap, level);
}

std::optional<Resource::ResourceItem> DungeonConfigData::GetGemDungeonLevelReward(int level) const {
    return RewardOf(gemDungeonRewardMap, level);
}

std::optional<Resource::ResourceItem> DungeonConfigData::GetBossDungeonLevelReward(int level) const {
    return RewardOf(bossDungeonRewardMap, level);
}

// Counted from the rewards, not the setups. With rewards up to level 10 and setups up to 8, level
// 9 is played with the setup of level 8 but pays the reward of level 9.
int DungeonConfigData::GetGemDungeonMaxLevel() const {
    return HighestKey(gemDungeonRewardMap);
}

int DungeonConfigData::GetBossDungeonMaxLevel() const {
    return HighestKey(bossDungeonRewardMap);
}

void DungeonConfigData::Bind(CsvReader::Columns& columns) {
    columns.Add("gemRewards", _needConvertDungeonRewards);
    columns.Add("gemLevels", _needConvertDungeonGemConfig);
    columns.Add("bossRewards", _needConvertBossDungeonRewards);
    columns.Add("bossLevels", _needConvertDungeonBossConfig);
}

void DungeonConfigData::Convert() {
    ConvertGemDungeonRewards();
    ConvertGemDungeonConfig();
    ConvertBossDungeonRewards();
    ConvertBossDungeonConfig();
}

void DungeonConfigData::ConvertGemDungeonRewards() {
    CsvReader::KeyRows(gemDungeonRewardMap, _needConvertDungeonRewards, &DungeonRewardCsv::level);
}

void DungeonConfigData::ConvertGemDungeonConfig() {
    CsvReader::KeyRows(gemDungeonConfigMap, _needConvertDungeonGemConfig, &DungeonGemConfigCsv::level);
    // The waves are keyed on the rows in the map, since those are the ones that
    // GetGemDungeonConfig gives out.
    for (auto& [level, row] : gemDungeonConfigMap) {
        row.LoadData();
    }
}

void DungeonConfigData::ConvertBossDungeonRewards() {
    CsvReader::KeyRows(bossDungeonRewardMap, _needConvertBossDungeonRewards, &DungeonRewardCsv::level);
}

void DungeonConfigData::ConvertBossDungeonConfig() {
    CsvReader::KeyRows(bossDungeonConfigMap, _needConvertDungeonBossConfig, &DungeonBossConfigCsv::level);
}

}  // namespace Dungeon
