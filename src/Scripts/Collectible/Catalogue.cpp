/*
 * Answers questions about levels, rarities, effects and summons from four keyed tables. Bind takes
 * the rows from the columns and Convert then keys them into the maps, so the lookups are of use
 * only after both have run. An unknown id or level gets a fallback or an empty answer.
 */
#include "Scripts/Collectible/Catalogue.h"

namespace Collectible {

using Resource::RarityType;

// A level past the last row costs what the last row does, and any other level without a row costs
// what the first does. With rows 1 to 3 needing 2, 4 and 8, level 5 gives 8 and level 0 gives 2.
int Catalogue::GetLevelFragmentNeed(int level) const {
    if (const auto found = levelConfigMap.find(level); found != levelConfigMap.end()) {
        return found->second.fragmentRequire;
    }
    const LevelConfigCsv& last = levelConfigMap.rbegin()->second;
    return (level > last.level ? last : levelConfigMap.begin()->second).fragmentRequire;
}

RarityType Catalogue::GetRarityType(int id) const {
    const auto found = commonConfigMap.find(id);
    return found != commonConfigMap.end() ? found->second.rarity : RarityType::none;
}

std::vector<int> Catalogue::GetAllIds() const {
    std::vector<int> ids;
    for (const auto& [id, row] : commonConfigMap) {
        ids.push_back(id);
    }
    return ids;
}

// Asking for none returns the ids whose own row says none, not unknown ids.
std::vector<int> Catalogue::GetIdsOfRarity(RarityType rarity) const {
    std::vector<int> ids = GetAllIds();
    std::erase_if(ids, [&](int id) { return GetRarityType(id) != rarity; });
    return ids;
}

IdsByRarity Catalogue::GetIdsByRarity() const {
    IdsByRarity groups;
    for (const auto& [id, row] : commonConfigMap) {
        groups[row.rarity].push_back(id);
    }
    return groups;
}

// An id without effects gets an empty list, so callers can loop without a check.
std::vector<Effect::EffectData> Catalogue::GetEffects(int id, int level) const {
    const auto found = effectMap.find(id);
    return found != effectMap.end() ? found->second.GetEffects(level) : std::vector<Effect::EffectData>{};
}

std::optional<SummonConfigCsv> Catalogue::GetSummonConfig(int level) const {
    const auto found = summonConfigMap.find(level);
    return found != summonConfigMap.end() ? std::optional{found->second} : std::nullopt;
}

int Catalogue::GetMaxSummonLevel() const {
    return summonConfigMap.rbegin()->first;
}

void Catalogue::Bind(CsvReader::Columns& columns) {
    columns.Add("levels", _needConvertLevelConfigData);
    columns.Add("catalogue", _needConvertCommonConfigData);
    columns.Add("ownedEffects", _needConvertEffectData);
    columns.Add("summons", _needConvertSummonConfigData);
    // GetLevelFragmentNeed and GetMaxSummonLevel read the last entry of their maps without a
    // check, which an empty map does not have.
    if (_needConvertLevelConfigData.empty() || _needConvertSummonConfigData.empty()) {
        columns.Fail("levels and summons each need at least one row");
    }
}

void Catalogue::Convert() {
    CsvReader::KeyRows(levelConfigMap, _needConvertLevelConfigData, &LevelConfigCsv::level);
    CsvReader::KeyRows(commonConfigMap, _needConvertCommonConfigData, &CommonConfigCsv::id);
    CsvReader::KeyRows(effectMap, _needConvertEffectData, &EffectCsv::id);
    CsvReader::KeyRows(summonConfigMap, _needConvertSummonConfigData, &SummonConfigCsv::level);
}

}  // namespace Collectible
