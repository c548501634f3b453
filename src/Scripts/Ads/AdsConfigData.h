#pragma once

#include "common/ConfigData.h"

#include <vector>

namespace Ads {

struct AdConfigCsv {
    void Bind(CsvReader::Columns& columns);

    /// The food ad gives this many seconds of production.
    int foodStartBonus = 0;
    /// The time scale of a battle while the speed-up is active.
    float timeSpeedBuff = 1;
    /// The seconds of speed-up that one ad gives.
    float timeSpeedDuration = 0;
};

/// What the ads give. The table's last row counts.
class AdsConfigData final : public CsvReader::ConfigData {
public:
    AdConfigCsv adConfig;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;

    std::vector<AdConfigCsv> _needConvertAdConfig;
};

}  // namespace Ads
