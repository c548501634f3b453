/*
 * Reads the booster tables and answers what a booster does at a given level. Bind takes the raw
 * rows, and Convert then turns them into commonConfig and the map by id, so lookups give results
 * only after both. An effect's strength grows in a straight line with the level, and its running
 * time is not part of the effect: the duration is one common value, which the service counts down.
 */
#include "Scripts/Booster/BoosterConfigData.h"

#include "Scripts/Character/StatType.h"

namespace Booster {

void BoosterCommonConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.Add("maxLevel", maxLevel);
    columns.AddRequired("duration", duration);
}

void BoosterBuffEffectCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("effectType", effectType);
    columns.AddRequired("effectValue", effectValue);
    columns.Add("enhanceEffectValue", enhanceEffectValue);
    columns.AddRequired("effectCalculation", effectCalculation);
    columns.Add("effectTarget", effectTarget);
    // The column is read as a StatType, so that tables can use names, and is stored as an int.
    // This relies on Add filling the local before it returns.
    auto stat = Character::StatType::none;
    columns.Add("effectTargetId", stat);
    effectTargetId = static_cast<int>(stat);
}

Effect::EffectData BoosterBuffEffectCsv::ToEffectData(int level) const {
    // Levels count from 1. With a value of 10 and 2 per further level, level 1 gives 10 and level
    // 3 gives 10 + 2 * 2 = 14.
    const float value = effectValue + enhanceEffectValue * static_cast<float>(level - 1);
    return {effectType, value, effectCalculation, effectTarget, EffectConstant::DURATION_ENDLESS, 0, effectTargetId};
}

void BoosterBuffConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("id", id);
    columns.AddRequired("name", name);
    columns.AddRequired("effects", effects);
}

std::vector<Effect::EffectData> BoosterBuffConfigCsv::GetEffectData(int level) const {
    std::vector<Effect::EffectData> data;
    for (const BoosterBuffEffectCsv& effect : effects) {
        data.push_back(effect.ToEffectData(level));
    }
    return data;
}

const BoosterBuffConfigCsv* BoosterConfigData::GetBoosterBuffConfig(int id) const {
    const auto found = buffConfig.find(id);
    // The pointer leads into the map, so it is good only as long as that row stays there.
    return found == buffConfig.end() ? nullptr : &found->second;
}

std::optional<std::vector<Effect::EffectData>> BoosterConfigData::TryGetEffectDataFromBooster(int id, int level) const {
    const BoosterBuffConfigCsv* row = GetBoosterBuffConfig(id);
    // An empty optional means an unknown id, whereas a row without effects gives an empty list.
    return row ? std::optional{row->GetEffectData(level)} : std::nullopt;
}

std::vector<int> BoosterConfigData::GetAllBuffIds() const {
    std::vector<int> ids;
    // The map is sorted, so the ids come in ascending order.
    for (const auto& [id, row] : buffConfig) {
        ids.push_back(id);
    }
    return ids;
}

void BoosterConfigData::Bind(CsvReader::Columns& columns) {
    columns.Add("common", _needConvertCommonConfig);
    columns.Add("boosters", _needConvertBuffConfig);
}

void BoosterConfigData::Convert() {
    // The last row counts if there are several. With none, commonConfig stays as it was.
    if (!_needConvertCommonConfig.empty()) {
        commonConfig = _needConvertCommonConfig.back();
    }
    CsvReader::KeyRows(buffConfig, _needConvertBuffConfig, &BoosterBuffConfigCsv::id);
}

}  // namespace Booster
