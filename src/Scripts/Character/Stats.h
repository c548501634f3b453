#pragma once

#include "Scripts/Character/StatType.h"
#include "Scripts/Resource/BigNumber.h"

#include <array>
#include <span>
#include <vector>

namespace Character {

/// One line of a stat block, as a table gives it.
struct StatData {
    StatData(StatType type, std::vector<Resource::Unit> values);
    StatData(StatType type, const Resource::BigNumber& value);
    StatData(StatType type, float value);

    StatType statType;
    /// The amount's units, ascending.
    std::vector<Resource::Unit> allValues;
};

/// The stat block of a soldier, a tower, a boss or a pet. A stat that was never set reads as zero.
class Stats {
public:
    Stats() = default;
    /// A later line of a stat replaces an earlier one.
    explicit Stats(std::span<const StatData> lines);

    const Resource::BigNumber& GetStat(StatType type) const { return allStats.at(static_cast<std::size_t>(type)); }
    /// The normal unit alone: 1500 reads as 500.
    float GetStatWithNormalValue(StatType type) const { return GetStat(type).GetUnits()[0]; }

    void AddStat(StatType type, const Resource::BigNumber& bigNumberAdd);
    void ReplaceStat(StatType type, const Resource::BigNumber& bigNumberReplace);

private:
    std::array<Resource::BigNumber, STAT_TYPE_COUNT> allStats;
};

}  // namespace Character
