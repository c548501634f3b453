#pragma once

#include "Scripts/UnlockFeature/FeatureType.h"
#include "common/ConfigData.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace UnlockFeature {

enum class UnlockConditionType { quest = 1, age };

struct UnlockConditionCsv {
    UnlockConditionType unlockCondition = UnlockConditionType::quest;
    /// The id of the main quest that must have begun, or of the age that must be reached.
    int conditionValue = 0;

    void Bind(CsvReader::Columns& columns);
};

struct UnlockFeatureCsv {
    FeatureType featureType = FeatureType::none;
    std::vector<UnlockConditionCsv> conditions;

    void Bind(CsvReader::Columns& columns);
};

/// What each feature needs before it opens. A feature without a row is open from the start.
class UnlockFeatureConfigData final : public CsvReader::ConfigData {
public:
    /// Null when the feature has no row.
    const UnlockFeatureCsv* TryGetUnlockFeatureData(FeatureType featureType) const;
    /// The rows that have a condition of that type, in the table's order.
    std::vector<UnlockFeatureCsv> GetUnlockFeatureDataByConditionType(UnlockConditionType conditionType) const;

    tsl::ordered_map<FeatureType, UnlockFeatureCsv> unlockFeatureMap;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override { ConvertUnlockFeatureConfig(); }
    /// The first row of a feature stands.
    void ConvertUnlockFeatureConfig();

    std::vector<UnlockFeatureCsv> _needConvertUnlockFeatureConfig;
};

}  // namespace UnlockFeature
