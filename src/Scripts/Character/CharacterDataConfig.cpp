/*
 * Turns the rows of the character, tower and boss tables into maps keyed by id, and answers stat
 * lookups from those maps. Bind ties the columns to the _needConvert vectors, and Convert then
 * keys their rows into the public maps, which are all that the getters read, so Convert has to
 * come before a lookup. Soldier and tower rows hold a value for either side and the caller's side
 * picks one. Boss rows hold one set per level instead, and so carry a second map inside the row.
 */
#include "Scripts/Character/CharacterDataConfig.h"

namespace Character {
namespace {

std::vector<StatData> ColumnOf(const std::vector<StatCsv>& stats, CharacterType side) {
    std::vector<StatData> lines;
    for (const StatCsv& stat : stats) {
        // The side picks one of the two columns: a row with allyStat 50 and enemyStat 80 gives a
        // line with 50 for ally and one with 80 for enemy. Rows are not merged, so a stat that is
        // listed twice gives two lines.
        lines.emplace_back(stat.statType, std::vector{side == CharacterType::ally ? stat.allyStat : stat.enemyStat});
    }
    return lines;
}

// The pack is empty for rows whose GetStatData takes no side, which lets boss levels share this
// lookup with soldiers and towers.
template <class Row>
Stats StatsOf(const std::map<int, Row>& rows, int key, auto... side) {
    // find instead of operator[], so that asking for an unknown key does not add a row.
    const auto row = rows.find(key);
    return row == rows.end() ? Stats{} : Stats{row->second.GetStatData(side...)};
}

}  // namespace

void StatCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("statType", statType);
    columns.Add("allyStat", allyStat);
    columns.Add("enemyStat", enemyStat);
}

void CharacterStatCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("characterId", characterId);
    columns.Add("foodSpawn", foodSpawn);
    columns.Add("stats", stats);
}

std::vector<StatData> CharacterStatCsv::GetStatData(CharacterType characterType) const {
    return ColumnOf(stats, characterType);
}

void TowerStatCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("ageId", ageId);
    columns.Add("stats", stats);
}

std::vector<StatData> TowerStatCsv::GetStatData(CharacterType characterType) const {
    return ColumnOf(stats, characterType);
}

void CharacterStatLevelCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("level", level);
    columns.Add("attack", attack);
    columns.Add("health", health);
    columns.Add("attackSpeed", attackSpeed);
    columns.Add("attackRange", attackRange);
    columns.Add("moveSpeed", moveSpeed);
}

std::vector<StatData> CharacterStatLevelCsv::GetStatData() const {
    // Gives a line for all five stats, so a field that no column has set counts as 0 and is not
    // left out.
    return {{StatType::attack, attack},
            {StatType::health, health},
            {StatType::attack_speed, attackSpeed},
            {StatType::attack_range, attackRange},
            {StatType::move_speed, moveSpeed}};
}

void CharacterStatsDataCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("characterId", characterId);
    columns.Add("levelStats", levelStats);
}

void CharacterStatsDataCsv::InitData() {
    CsvReader::KeyRows(levelStatMap, levelStats, &CharacterStatLevelCsv::level);
}

Stats CharacterStatsDataCsv::GetStatsData(int level) const {
    return StatsOf(levelStatMap, level);
}

Stats CharacterDataConfig::GetCharacterStats(int characterId, CharacterType characterType) const {
    return StatsOf(characterStatsMap, characterId, characterType);
}

int CharacterDataConfig::GetCharacterFoodSpawn(int characterId) const {
    const auto row = characterStatsMap.find(characterId);
    return row == characterStatsMap.end() ? 1 : row->second.foodSpawn;
}

Stats CharacterDataConfig::GetTowerStats(int ageId, CharacterType characterType) const {
    return StatsOf(towerStatsMap, ageId, characterType);
}

Stats CharacterDataConfig::GetBossStatsFollowLevel(int characterId, int level) const {
    const auto row = bossStatsMap.find(characterId);
    // Either lookup can miss, the boss here or the level inside its row, and both end in an empty
    // block. There is no nearest level: with rows for 1 and 2, level 3 is a miss.
    return row == bossStatsMap.end() ? Stats{} : row->second.GetStatsData(level);
}

void CharacterDataConfig::Bind(CsvReader::Columns& columns) {
    columns.Add("characterStats", _needConvertCharacterStats);
    columns.Add("towerStats", _needConvertTowerStats);
    columns.Add("bossStats", _needConvertBossStats);
}

void CharacterDataConfig::Convert() {
    ConvertCharacterStats();
    ConvertTowerStats();
    ConvertBossStats();
}

void CharacterDataConfig::ConvertCharacterStats() {
    CsvReader::KeyRows(characterStatsMap, _needConvertCharacterStats, &CharacterStatCsv::characterId);
}

void CharacterDataConfig::ConvertTowerStats() {
    CsvReader::KeyRows(towerStatsMap, _needConvertTowerStats, &TowerStatCsv::ageId);
}

void CharacterDataConfig::ConvertBossStats() {
    // The level maps must be filled before the bosses are keyed, because bossStatsMap holds rows
    // of its own. An InitData on these elements afterwards would not reach them.
    for (CharacterStatsDataCsv& boss : _needConvertBossStats) {
        boss.InitData();
    }
    CsvReader::KeyRows(bossStatsMap, _needConvertBossStats, &CharacterStatsDataCsv::characterId);
}

}  // namespace Character
