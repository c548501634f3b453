#pragma once

#include "common/ConfigData.h"

#include <string>
#include <vector>

namespace GiftCode {

struct GiftCodeConfigCsv {
    void Bind(CsvReader::Columns& columns);

    /// Switches the developer mode; when it is empty, nothing does.
    std::string cheatGiftCode;
};

/// Holds the developer code. Of several rows the last counts.
class GiftCodeConfigData final : public CsvReader::ConfigData {
public:
    GiftCodeConfigCsv config;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override { ConvertGiftCodeConfig(); }
    void ConvertGiftCodeConfig();

    std::vector<GiftCodeConfigCsv> _needConvertConfigData;
};

}  // namespace GiftCode
