/*
 * Reads the unlock table and serves it by feature. Binding fills a plain list of rows, and the
 * conversion then builds the map that both lookups use, so they find nothing until it has run.
 */
#include "Scripts/UnlockFeature/UnlockFeatureConfigData.h"

#include <algorithm>

namespace UnlockFeature {

void UnlockConditionCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("unlockCondition", unlockCondition);
    columns.AddRequired("conditionValue", conditionValue);
}

void UnlockFeatureCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("featureType", featureType);
    // Unlike the feature type, this is not marked as required. A row with an empty list counts as
    // open, since the service tests it with all_of.
    columns.Add("conditions", conditions);
}

const UnlockFeatureCsv* UnlockFeatureConfigData::TryGetUnlockFeatureData(FeatureType featureType) const {
    const auto found = unlockFeatureMap.find(featureType);
    // The pointer leads into the map, so it must not be kept across another conversion, which
    // clears the map.
    return found == unlockFeatureMap.end() ? nullptr : &found->second;
}

std::vector<UnlockFeatureCsv> UnlockFeatureConfigData::GetUnlockFeatureDataByConditionType(
    UnlockConditionType conditionType) const {
    std::vector<UnlockFeatureCsv> rows;
    for (const auto& [feature, row] : unlockFeatureMap) {
        if (std::ranges::count(row.conditions, conditionType, &UnlockConditionCsv::unlockCondition) > 0) {
            rows.push_back(row);
        }
    }
    return rows;
}

void UnlockFeatureConfigData::Bind(CsvReader::Columns& columns) {
    columns.Add("features", _needConvertUnlockFeatureConfig);
}

void UnlockFeatureConfigData::ConvertUnlockFeatureConfig() {
    unlockFeatureMap.clear();
    for (const UnlockFeatureCsv& row : _needConvertUnlockFeatureConfig) {
        // emplace leaves a key that is already there untouched, which is what drops later
        // duplicates.
        unlockFeatureMap.emplace(row.featureType, row);
    }
}

}  // namespace UnlockFeature
