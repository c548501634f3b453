#pragma once

#include "Scripts/Collectible/CatalogueRows.h"
#include "common/ConfigData.h"

#include <tsl/ordered_map.h>

#include <map>
#include <optional>
#include <vector>

namespace Collectible {

using IdsByRarity = tsl::ordered_map<Resource::RarityType, std::vector<int>>;

/// What there is to collect of one kind, items or pets: each one's rarity and owned effects, what a level costs, and
/// the odds of a summon. Lists of ids come in the order of the table.
class Catalogue : public CsvReader::ConfigData {
public:
    /// What it costs to go up from `level`. A level past the table costs as much as the last row, and any other level
    /// without a row as much as the first.
    int GetLevelFragmentNeed(int level) const;
    /// None for an id that is not in the catalogue.
    Resource::RarityType GetRarityType(int id) const;
    std::vector<int> GetAllIds() const;
    std::vector<int> GetIdsOfRarity(Resource::RarityType rarity) const;
    IdsByRarity GetIdsByRarity() const;
    std::vector<Effect::EffectData> GetEffects(int id, int level) const;
    std::optional<SummonConfigCsv> GetSummonConfig(int level) const;
    int GetMaxSummonLevel() const;

protected:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;

private:
    std::map<int, LevelConfigCsv> levelConfigMap;
    tsl::ordered_map<int, CommonConfigCsv> commonConfigMap;
    std::map<int, EffectCsv> effectMap;
    std::map<int, SummonConfigCsv> summonConfigMap;

    std::vector<LevelConfigCsv> _needConvertLevelConfigData;
    std::vector<CommonConfigCsv> _needConvertCommonConfigData;
    std::vector<EffectCsv> _needConvertEffectData;
    std::vector<SummonConfigCsv> _needConvertSummonConfigData;
};

}  // namespace Collectible
