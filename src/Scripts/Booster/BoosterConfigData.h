#pragma once

#include "Scripts/Effect/EffectData.h"
#include "common/ConfigData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Booster {

struct BoosterCommonConfigCsv {
    /// No rule reads it: levels are not capped.
    int maxLevel = 0;
    /// The seconds that every activation runs.
    std::int64_t duration = 0;

    void Bind(CsvReader::Columns& columns);
};

/// One effect of a booster, which grows with the booster's level.
struct BoosterBuffEffectCsv {
    Effect::EffectType effectType{};
    /// At level 1.
    float effectValue = 0;
    /// Added for each further level.
    float enhanceEffectValue = 0;
    Effect::CalculationType effectCalculation{};
    Effect::EffectTarget effectTarget{};
    int effectTargetId = 0;

    /// A table names the stat of effectTargetId: "attack".
    void Bind(CsvReader::Columns& columns);
    Effect::EffectData ToEffectData(int level) const;
};

struct BoosterBuffConfigCsv {
    int id = 0;
    /// The key of its title.
    std::string name;
    std::vector<BoosterBuffEffectCsv> effects;

    void Bind(CsvReader::Columns& columns);
    std::vector<Effect::EffectData> GetEffectData(int level) const;
};

/// The boosters that there are, what each does and how long they run.
class BoosterConfigData final : public CsvReader::ConfigData {
public:
    /// Null for an id without a row.
    const BoosterBuffConfigCsv* GetBoosterBuffConfig(int id) const;
    std::optional<std::vector<Effect::EffectData>> TryGetEffectDataFromBooster(int id, int level) const;
    std::vector<int> GetAllBuffIds() const;

    BoosterCommonConfigCsv commonConfig;
    std::map<int, BoosterBuffConfigCsv> buffConfig;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;

    std::vector<BoosterCommonConfigCsv> _needConvertCommonConfig;
    std::vector<BoosterBuffConfigCsv> _needConvertBuffConfig;
};

}  // namespace Booster
