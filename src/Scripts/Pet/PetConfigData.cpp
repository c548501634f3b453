/*
 * Reads the pets' battle and skeleton rows and looks them up by pet id. Bind fills two lists of
 * rows, Convert keys them into the maps, and the getters read the maps alone, so they have nothing
 * to find before Convert. Each getter has its own fallback for an id without a row.
 */
#include "Scripts/Pet/PetConfigData.h"

#include <array>

namespace Pet {

using Character::StatData;
using Character::Stats;
using Character::StatType;

void PetStatDataCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("petId", petId);
    columns.Add("attackSpeed", attackSpeed);
    columns.Add("moveSpeed", moveSpeed);
    columns.Add("attackRange", attackRange);
    columns.AddRequired("attackPercent", attackPercent);
    columns.AddRequired("healthPercent", healthPercent);
    columns.Add("attackEnhance", attackEnhance);
    columns.Add("healthEnhance", healthEnhance);
}

// A share of 0.5 with 0.1 added per level gives 0.5 + 2 * 0.1 = 0.7 at level 3.
float PetStatDataCsv::GetFinalAttackPercent(int level) const {
    return Collectible::ValueAtLevel(attackPercent, attackEnhance, level);
}

float PetStatDataCsv::GetFinalHealthPercent(int level) const {
    return Collectible::ValueAtLevel(healthPercent, healthEnhance, level);
}

// The level changes attack and health only. A soldier's attack of 200 at a share of 0.7 becomes
// 140, while both speeds and the range are the row's own.
Stats PetStatDataCsv::GetPetStats(int level, const Stats& unitBaseStats) const {
    return Stats{std::array{
        StatData{StatType::attack_speed, attackSpeed},
        StatData{StatType::move_speed, moveSpeed},
        StatData{StatType::attack_range, attackRange},
        StatData{StatType::attack, unitBaseStats.GetStat(StatType::attack) * GetFinalAttackPercent(level)},
        StatData{StatType::health, unitBaseStats.GetStat(StatType::health) * GetFinalHealthPercent(level)},
    }};
}

void PetSpineDataCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("petId", petId);
    columns.AddRequired("skeletonDataPath", skeletonDataPath);
    columns.AddRequired("skinName", skinName);
}

PetStatDataCsv PetConfigData::GetPetStatData(int petId) const {
    const auto found = petStatDataMap.find(petId);
    return found != petStatDataMap.end() ? found->second : PetStatDataCsv{};
}

Stats PetConfigData::GetPetStats(int petId, int level, const Stats& unitBaseStats) const {
    const auto found = petStatDataMap.find(petId);
    return found != petStatDataMap.end() ? found->second.GetPetStats(level, unitBaseStats) : unitBaseStats;
}

// The map keeps its rows in the order of insertion, so begin() is the first one. The result refers
// into the map and must not outlive it.
const PetSpineDataCsv& PetConfigData::GetPetSpineData(int petId) const {
    const auto found = petSpineDataMap.find(petId);
    return (found != petSpineDataMap.end() ? found : petSpineDataMap.begin())->second;
}

void PetConfigData::Bind(CsvReader::Columns& columns) {
    Catalogue::Bind(columns);
    columns.Add("stats", _needConvertPetStatData);
    columns.Add("skeletons", _needConvertPetSpineData);
    // With no row at all, GetPetSpineData would dereference the end of the map.
    if (_needConvertPetSpineData.empty()) {
        columns.Fail("skeletons needs a first row to fall back on");
    }
}

void PetConfigData::Convert() {
    Catalogue::Convert();
    ConvertPetStatData();
    ConvertPetSpineData();
}

void PetConfigData::ConvertPetStatData() {
    CsvReader::KeyRows(petStatDataMap, _needConvertPetStatData, &PetStatDataCsv::petId);
}

void PetConfigData::ConvertPetSpineData() {
    CsvReader::KeyRows(petSpineDataMap, _needConvertPetSpineData, &PetSpineDataCsv::petId);
}

}  // namespace Pet
