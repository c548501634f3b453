/*
 * Holds the campaign's balance tables and answers lookups by wave, age or character. Bind reads
 * the rows into lists, Convert keys them into maps, and the getters read only those maps, so both
 * steps must come first. Waves, food production and tower health fall back on a first row when a
 * key is missing, while the other tables yield a row of zeros. Upgrade values grow by a fixed step
 * per level and costs by a fixed factor, both counted from level 1.
 */
#include "Scripts/Campaign/CampaignConfigData.h"

#include "Engine/Core/Errors.h"

namespace Campaign {
namespace {

using Resource::BigNumber;
using Resource::UnitType;

// The map must not be empty, since begin() would then have no row to give; Bind checks this for
// the tables used here. With ages 1, 2 and 3, age 9 gets the row of age 1. The result refers into
// the map and is valid only as long as that row is.
template <class Map>
const auto& RowOrFirst(const Map& map, int key) {
    const auto found = map.find(key);
    return (found != map.end() ? found : map.begin())->second;
}

/// A row of zeros when there is none.
template <class Row>
Row RowOrBlank(const std::map<int, Row>& map, int key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : Row{};
}

// The exponent is level - 1, so level 1 costs exactly the base. With a base cost of 100 and a
// costUp of 1.5, level 3 costs 100 * 1.5 * 1.5 = 225.
BigNumber CostAt(const CampaignStatUpgradeDataCsv& curve, int level) {
    return BigNumber::Pow({UnitType::normal, curve.costUp}, level - 1) * curve.GetBaseCost();
}

}  // namespace

void CampaignSpawnDataCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("waveId", waveId);
    columns.Add("delayTime", delayTime);
    columns.AddRequired("characterId", characterId);
    columns.AddRequired("number", number);
    columns.Add("isHardWave", isHardWave);
}

// One row type serves both food production and tower health, so a column changed here changes both
// tables.
void CampaignStatUpgradeDataCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("ageId", ageId);
    columns.AddRequired("baseValue", baseValue);
    columns.Add("valueUp", valueUp);
    columns.Add("baseCost", baseCost);
    columns.Add("costUp", costUp);
}

void CampaignGoldDropCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("characterId", characterId);
    columns.AddRequired("goldDrop", goldDrop);
}

void CampaignCharacterUnlockCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("characterId", characterId);
    columns.AddRequired("unlockCost", unlockCost);
}

void CampaignAgeUnlockCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("ageId", ageId);
    columns.AddRequired("unlockCost", unlockCost);
}

void CampaignAgeFoodStartCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("ageId", ageId);
    columns.AddRequired("foodStart", foodStart);
}

// Gives the highest wave id, not the number of waves: ids 1, 2 and 5 give 5. It relies on the
// check in Bind that there is at least one wave.
int CampaignConfigData::GetMaxCampaignNormalWave() const {
    return spawnDataMap.rbegin()->first;
}

// Looping waves are optional, and 0 stands for having none.
int CampaignConfigData::GetMaxCampaignLoopingWave() const {
    return spawnLoopDataMap.empty() ? 0 : spawnLoopDataMap.rbegin()->first;
}

const CampaignSpawnDataCsv& CampaignConfigData::LoadCampaignSpawnData(int wave, bool isLoop) const {
    const SpawnMap& waves = isLoop ? spawnLoopDataMap : spawnDataMap;
    const auto found = waves.find(wave);
    // The search result is compared with the end of the map that was searched, but the fallback is
    // always the first normal wave. A missing looping wave therefore works even when the looping
    // table is empty.
    return (found != waves.end() ? found : spawnDataMap.begin())->second;
}

float CampaignConfigData::GetFoodProductionValue(int ageId, int level) const {
    const auto& curve = RowOrFirst(foodProductionMap, ageId);
    // A straight line: with a baseValue of 2 and a valueUp of 0.5, level 4 gives 2 + 0.5 * 3 =
    // 3.5.
    return curve.baseValue + curve.valueUp * static_cast<float>(level - 1);
}

BigNumber CampaignConfigData::GetFoodProductionCost(int ageId, int level) const {
    return CostAt(RowOrFirst(foodProductionMap, ageId), level);
}

BigNumber CampaignConfigData::GetTowerHealthValue(int ageId, int level) const {
    const auto& curve = RowOrFirst(towerHealthMap, ageId);
    // The same straight line as for food, but worked out in BigNumber: 100 with a step of 20 gives
    // 140 at level 3.
    return BigNumber{UnitType::normal, curve.baseValue} +
           BigNumber{UnitType::normal, curve.valueUp} * static_cast<float>(level - 1);
}

BigNumber CampaignConfigData::GetTowerHealthCost(int ageId, int level) const {
    return CostAt(RowOrFirst(towerHealthMap, ageId), level);
}

int CampaignConfigData::GetAgeFoodStart(int ageId) const {
    // An age without a row starts with 0 food instead of borrowing another age's amount.
    return RowOrBlank(ageFoodStartMap, ageId).foodStart;
}

BigNumber CampaignConfigData::GetGoldDrop(int characterId) const {
    return BigNumber{RowOrBlank(goldDropMap, characterId).goldDrop};
}

BigNumber CampaignConfigData::GetCharacterUnlockCost(int characterId) const {
    // A character without a row gets the cost of a zeroed row, not the price of the first
    // character.
    return RowOrBlank(characterUnlockMap, characterId).GetUnlockCost();
}

BigNumber CampaignConfigData::GetAgeUnlockCost(int ageId) const {
    return RowOrBlank(ageUnlockMap, ageId).GetUnlockCost();
}

void CampaignConfigData::Bind(CsvReader::Columns& columns) {
    columns.Add("waves", _needConvertSpawnData);
    columns.Add("loopWaves", _needConvertSpawnLoopData);
    columns.Add("foodProduction", _needConvertFoodProductionData);
    columns.Add("towerHealth", _needConvertTowerHealthData);
    columns.Add("goldDrops", _needConvertCampaignGoldDropData);
    columns.Add("characterUnlocks", _needConvertCharacterUnlockData);
    columns.Add("ageUnlocks", _needConvertAgeUnlockData);
    columns.Add("foodStart", _needConvertAgeFoodStartData);
    // This has to follow the Add calls, which fill the lists. Only these three tables are checked
    // because their lookups take the first row when a key is missing; the rest can do without any
    // rows.
    if (_needConvertSpawnData.empty() || _needConvertFoodProductionData.empty() ||
        _needConvertTowerHealthData.empty()) {
        columns.Fail("waves, foodProduction and towerHealth each need a first row to fall back on");
    }
}

// Each step fills a map of its own from a list of its own, so their order is free. A new table
// needs a step here as well as a line in Bind, or its map stays empty and its lookups see only
// missing keys.
void CampaignConfigData::Convert() {
    ConvertSpawnData();
    ConvertSpawnLoopData();
    ConvertFoodProductionData();
    ConvertTowerHealthData();
    ConvertGoldDropData();
    ConvertCharacterUnlockData();
    ConvertAgeUnlockData();
    ConvertAgeFoodStartData();
}

void CampaignConfigData::ConvertSpawnData() {
    // The wave id becomes the key that GetMaxCampaignNormalWave and LoadCampaignSpawnData rely on.
    CsvReader::KeyRows(spawnDataMap, _needConvertSpawnData, &CampaignSpawnDataCsv::waveId);
}

void CampaignConfigData::ConvertSpawnLoopData() {
    CsvReader::KeyRows(spawnLoopDataMap, _needConvertSpawnLoopData, &CampaignSpawnDataCsv::waveId);
}

void CampaignConfigData::ConvertFoodProductionData() {
    CsvReader::KeyRows(foodProductionMap, _needConvertFoodProductionData, &CampaignStatUpgradeDataCsv::ageId);
}

void CampaignConfigData::ConvertTowerHealthData() {
    // Keyed by age like food production, but kept apart, so the two curves of an age can differ.
    CsvReader::KeyRows(towerHealthMap, _needConvertTowerHealthData, &CampaignStatUpgradeDataCsv::ageId);
}

void CampaignConfigData::ConvertGoldDropData() {
    CsvReader::KeyRows(goldDropMap, _needConvertCampaignGoldDropData, &CampaignGoldDropCsv::characterId);
}

void CampaignConfigData::ConvertCharacterUnlockData() {
    CsvReader::KeyRows(characterUnlockMap, _needConvertCharacterUnlockData, &CampaignCharacterUnlockCsv::characterId);
}

void CampaignConfigData::ConvertAgeUnlockData() {
    CsvReader::KeyRows(ageUnlockMap, _needConvertAgeUnlockData, &CampaignAgeUnlockCsv::ageId);
}

void CampaignConfigData::ConvertAgeFoodStartData() {
    CsvReader::KeyRows(ageFoodStartMap, _needConvertAgeFoodStartData, &CampaignAgeFoodStartCsv::ageId);
}

}  // namespace Campaign
