#pragma once

#include "Scripts/Effect/EffectData.h"
#include "Scripts/Resource/RarityType.h"

#include <map>
#include <vector>

// The rows that the item tables and the pet tables have in common.
namespace Collectible {

/// Ordered from common to exotic, which is the order in which a draw walks them.
using RarityRates = std::map<Resource::RarityType, float>;

struct CommonConfigCsv {
    int id = 0;
    Resource::RarityType rarity = Resource::RarityType::common;

    void Bind(CsvReader::Columns& columns);
};

struct LevelConfigCsv {
    int level = 0;
    /// The fragments that it costs to go from this level to the next.
    int fragmentRequire = 0;

    void Bind(CsvReader::Columns& columns);
};

/// One effect of owning a collectible.
struct EffectDataCsv {
    /// Added to the effect's value for each level above 1.
    float enhanceEffectValue = 0;
    Effect::EffectData effect;

    void Bind(CsvReader::Columns& columns);
    Effect::EffectData GetEffectData(int level) const;
};

struct EffectCsv {
    int id = 0;
    std::vector<EffectDataCsv> effects;

    void Bind(CsvReader::Columns& columns);
    std::vector<Effect::EffectData> GetEffects(int level) const;
};

/// The odds at one summon level. The rates may be on any scale.
struct SummonConfigCsv {
    int level = 0;
    /// The count of all summons ever made at which the next level begins.
    int numberRequire = 0;
    float common = 0;
    float uncommon = 0;
    float rare = 0;
    float epic = 0;
    float legendary = 0;
    float mythic = 0;
    float exotic = 0;

    void Bind(CsvReader::Columns& columns);
    /// Only the rates above zero.
    RarityRates GetRarityRate() const;
};

/// A value that is `base` at level 1 and below, and rises by `step` with each further level.
float ValueAtLevel(float base, float step, int level);

}  // namespace Collectible
