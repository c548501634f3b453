/*
 * Reads the rows that items and pets have in common and does the small sums on them. The Bind
 * methods fill each row from the table's columns, and the Get methods turn a filled row into what
 * the game asks for: effects at a level, or the odds of a summon.
 */
#include "Scripts/Collectible/CatalogueRows.h"

#include "common/Columns.h"

namespace Collectible {

void CommonConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("id", id);
    columns.AddRequired("rarity", rarity);
}

void LevelConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("level", level);
    columns.AddRequired("fragmentRequire", fragmentRequire);
    // A cost of zero would let CalculateLevelCanEnhance hand out levels for nothing, so the table
    // is refused here.
    if (fragmentRequire < 1) {
        columns.Fail("a level costs at least one fragment");
    }
}

void EffectDataCsv::Bind(CsvReader::Columns& columns) {
    // Optional: without it the step stays 0 and the effect has the same value at every level.
    columns.Add("enhanceEffectValue", enhanceEffectValue);
    columns.AddRequired("effect", effect);
}

Effect::EffectData EffectDataCsv::GetEffectData(int level) const {
    return {effect, ValueAtLevel(effect.effectValue, enhanceEffectValue, level)};
}

void EffectCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("id", id);
    columns.Add("effects", effects);
}

std::vector<Effect::EffectData> EffectCsv::GetEffects(int level) const {
    std::vector<Effect::EffectData> result;
    for (const EffectDataCsv& row : effects) {
        result.push_back(row.GetEffectData(level));
    }
    return result;
}

void SummonConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("level", level);
    columns.Add("numberRequire", numberRequire);
    columns.Add("common", common);
    columns.Add("uncommon", uncommon);
    columns.Add("rare", rare);
    columns.Add("epic", epic);
    columns.Add("legendary", legendary);
    columns.Add("mythic", mythic);
    columns.Add("exotic", exotic);
}

RarityRates SummonConfigCsv::GetRarityRate() const {
    using Resource::RarityType;
    RarityRates rates{{RarityType::common, common}, {RarityType::uncommon, uncommon},   {RarityType::rare, rare},
                      {RarityType::epic, epic},     {RarityType::legendary, legendary}, {RarityType::mythic, mythic},
                      {RarityType::exotic, exotic}};
    // A rarity with rate 0 has to go: a roll of exactly 0 would otherwise pick it, since
    // RandomRarity accepts a rate equal to the roll.
    std::erase_if(rates, [](const auto& entry) { return entry.second <= 0; });
    return rates;
}

// With base 5 and step 2, level 4 gives 5 + 2 * 3 = 11, while levels 1 and 0 both give 5.
float ValueAtLevel(float base, float step, int level) {
    return level < 2 ? base : base + step * static_cast<float>(level - 1);
}

}  // namespace Collectible
