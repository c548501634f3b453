/*
 * Reads the ad table into a list of rows and keeps the last one.
 */
#include "Scripts/Ads/AdsConfigData.h"

namespace Ads {

void AdConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("foodStartBonus", foodStartBonus);
    columns.AddRequired("timeSpeedBuff", timeSpeedBuff);
    columns.AddRequired("timeSpeedDuration", timeSpeedDuration);
}

void AdsConfigData::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("adConfig", _needConvertAdConfig);
}

void AdsConfigData::Convert() {
    // Without rows adConfig keeps its defaults: a time scale of 1 and no bonus.
    if (!_needConvertAdConfig.empty()) {
        adConfig = _needConvertAdConfig.back();
    }
}

}  // namespace Ads
