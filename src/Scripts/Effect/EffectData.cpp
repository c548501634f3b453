/*
 * Describes a single buff, reads it from a table row and turns it into text for the player.
 * GetDescription passes the pieces built by the other getters to the localized line for the
 * effect's type. Whether a value counts as a percentage is decided in one place, so the number and
 * its sign agree.
 */
#include "Scripts/Effect/EffectData.h"

#include "Engine/Core/Names.h"
#include "Scripts/Character/StatType.h"
#include "Scripts/Localize/LocalizeConstant.h"
#include "Scripts/Localize/LocalizeService.h"
#include "common/Columns.h"

#include <fmt/format.h>

#include <algorithm>

namespace Effect {
namespace {

bool ChangesStat(const EffectData& effect) {
    return std::ranges::count(EffectConstant::AllStatChangeEffects, effect.effectType) > 0;
}

bool IsShownInPercent(const EffectData& effect) {
    const CalculationType kind = effect.effectCalculation;
    // The target id is a StatType only for the stat kinds, hence the ChangesStat check before the
    // comparison. Health regeneration is shown in percent even when it is added: 0.05 reads as "5"
    // and "%".
    return (ChangesStat(effect) && effect.effectTargetId == static_cast<int>(Character::StatType::health_regen)) ||
           kind == CalculationType::multiply_percent || kind == CalculationType::multiply_add ||
           kind == CalculationType::multiply_sub;
}

}  // namespace

EffectData::EffectData(EffectType type, float value, CalculationType calculationType, EffectTarget target,
                       float duration, float interval, int targetId)
    : effectType(type),
      effectTarget(target),
      effectValue(value),
      effectCalculation(calculationType),
      effectDuration(duration),
      effectInterval(interval),
      effectTargetId(targetId) {}

EffectData::EffectData(const EffectData& other, float value) : EffectData(other) {
    effectValue = value;
}

void EffectData::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("effectType", effectType);
    columns.Add("effectTarget", effectTarget);
    columns.AddRequired("effectValue", effectValue);
    columns.AddRequired("effectCalculation", effectCalculation);
    columns.Add("effectDuration", effectDuration);
    columns.Add("effectInterval", effectInterval);
    // The table holds the stat's name, while the field is a plain int, so the column is read into
    // a StatType first and then converted. It starts as none, the value stored if the column sets
    // nothing.
    auto stat = Character::StatType::none;
    columns.Add("effectTargetId", stat);
    effectTargetId = static_cast<int>(stat);
}

std::string EffectData::GetDescription() const {
    // The duration is cut to whole seconds, so 2.9 is passed as 2, while the interval keeps its
    // fraction.
    return LocalizeService::GetLocalizedString(GetKey(), GetIncrementOrNotLocalized(), GetTargetIdNameLocalized(),
                                               GetEffectValue(), GetEffectValuePercent(),
                                               static_cast<int>(effectDuration), effectInterval);
}

std::string EffectData::GetKey() const {
    return Engine::EnumName(effectType);
}

std::string EffectData::GetIncrementOrNotLocalized() const {
    const CalculationType kind = effectCalculation;
    // A factor has no direction of its own, so its value is compared with 1: 1.2 is an increase
    // and 0.8 a decrease. A factor of exactly 1, like the kind none, gets an empty text.
    const bool isFactor = kind == CalculationType::multiply_percent;
    if (kind == CalculationType::add || kind == CalculationType::multiply_add || (isFactor && effectValue > 1)) {
        return LocalizeService::GetLocalizedString(LocalizeConstant::INCREASE);
    }
    if (kind == CalculationType::sub || kind == CalculationType::multiply_sub || (isFactor && effectValue < 1)) {
        return LocalizeService::GetLocalizedString(LocalizeConstant::DECREASE);
    }
    return {};
}

std::string EffectData::GetTargetIdNameLocalized() const {
    const auto stat = static_cast<Character::StatType>(effectTargetId);
    return ChangesStat(*this) ? LocalizeService::GetLocalizedString(Engine::EnumName(stat)) : std::string{};
}

std::string EffectData::GetEffectValue() const {
    std::string text = fmt::format("{:.2f}", IsShownInPercent(*this) ? effectValue * 100 : effectValue);
    // Two decimals are always printed, so the stripping of zeros stops at the point at the latest
    // and never eats into the whole number. A multiply_add of 0.155 goes from "15.50" to "15.5";
    // 0.2 goes from "20.00" to "20." and then loses the point.
    text.erase(text.find_last_not_of('0') + 1);
    return text.ends_with('.') ? text.substr(0, text.size() - 1) : text;
}

std::string EffectData::GetEffectValuePercent() const {
    return IsShownInPercent(*this) ? "%" : "";
}

// Target id 3 with base_stat_change (1) and enemy (1) gives 3 * 65536 + 256 + 1 = 196865. Value,
// calculation, duration and interval are not part of the key.
int EffectData::GetKeyToSort() const {
    // A byte each for the type and the target, so that different effects never share a key.
    return effectTargetId << 16 | static_cast<int>(effectType) << 8 | static_cast<int>(effectTarget);
}

}  // namespace Effect
