/*
 * Builds stat lines from units, big numbers or floats, and keeps a block of stats in an array
 * indexed by the stat's enum value. Writes all pass through ReplaceStat, where at() throws on a
 * type outside the array.
 */
#include "Scripts/Character/Stats.h"

namespace Character {

using Resource::BigNumber;

StatData::StatData(StatType type, std::vector<Resource::Unit> values) : statType(type), allValues(std::move(values)) {}

StatData::StatData(StatType type, const BigNumber& value) : StatData(type, value.ToUnits()) {}

// The float is taken as an amount in the normal unit.
StatData::StatData(StatType type, float value) : StatData(type, BigNumber{Resource::UnitType::normal, value}) {}

Stats::Stats(std::span<const StatData> lines) {
    for (const StatData& line : lines) {
        ReplaceStat(line.statType, BigNumber{line.allValues});
    }
}

void Stats::AddStat(StatType type, const BigNumber& bigNumberAdd) {
    ReplaceStat(type, GetStat(type) + bigNumberAdd);
}

void Stats::ReplaceStat(StatType type, const BigNumber& bigNumberReplace) {
    allStats.at(static_cast<std::size_t>(type)) = bigNumberReplace;
}

}  // namespace Character
