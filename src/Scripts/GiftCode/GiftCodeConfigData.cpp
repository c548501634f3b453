/*
 * Bind collects the table's rows in a temporary list, and Convert then copies the last of them
 * into config.
 */
#include "Scripts/GiftCode/GiftCodeConfigData.h"

namespace GiftCode {

void GiftCodeConfigCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("cheatGiftCode", cheatGiftCode);
}

void GiftCodeConfigData::Bind(CsvReader::Columns& columns) {
    columns.Add("config", _needConvertConfigData);
}

void GiftCodeConfigData::ConvertGiftCodeConfig() {
    // Without rows, config keeps its default, an empty code.
    if (!_needConvertConfigData.empty()) {
        config = _needConvertConfigData.back();
    }
}

}  // namespace GiftCode
