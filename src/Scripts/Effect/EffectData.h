#pragma once

#include "Scripts/Effect/EffectConstant.h"

#include <string>

namespace CsvReader {
class Columns;
}

namespace Effect {

/// One buff, as an item, a pet, a booster or the shop grants it: what it changes, for whom, and by how much.
struct EffectData {
    EffectData() = default;
    EffectData(EffectType type, float value, CalculationType calculationType, EffectTarget target = EffectTarget::ally,
               float duration = EffectConstant::DURATION_ENDLESS, float interval = 0, int targetId = 0);
    /// The same effect with another value.
    EffectData(const EffectData& other, float value);

    /// A table names the stat of effectTargetId: "attack".
    void Bind(CsvReader::Columns& columns);

    bool operator==(const EffectData&) const = default;
    void ChangeEffectValue(float value) { effectValue = value; }

    /// The line that lists of buffs show, in the player's language.
    std::string GetDescription() const;
    /// The key of the description's text.
    std::string GetKey() const;
    std::string GetIncrementOrNotLocalized() const;
    std::string GetTargetIdNameLocalized() const;
    std::string GetEffectValue() const;
    /// The sign that belongs behind GetEffectValue: "%" or nothing.
    std::string GetEffectValuePercent() const;
    /// Equal for effects of the same type, target and stat.
    int GetKeyToSort() const;

    EffectType effectType = EffectType::stat_change;
    EffectTarget effectTarget = EffectTarget::ally;
    float effectValue = 0;
    CalculationType effectCalculation = CalculationType::none;
    /// The seconds that it lasts as a timed effect.
    float effectDuration = EffectConstant::DURATION_ENDLESS;
    /// The seconds between the triggers of a timed effect; none for 0.
    float effectInterval = 0;
    /// The StatType that one of the three stat kinds changes.
    int effectTargetId = 0;
};

}  // namespace Effect
