/*
 * Keeps one running total per stat and kind of calculation. Add and Remove each adjust the total
 * that an effect belongs to, and Replace rebuilds them all from a list through Add.
 */
#include "Scripts/Character/StatBuffs.h"

#include "Engine/Core/Names.h"

namespace Character {

bool StatBuffs::Add(const Effect::EffectData& effect) {
    const auto stat = static_cast<StatType>(effect.effectTargetId);
    // The id is a plain number from the effect, so one that names no stat must not become a key.
    if (stat == StatType::none || !Engine::IsEnumMember(stat)) {
        return false;
    }
    _sums[stat][effect.effectCalculation] += effect.effectValue;
    return true;
}

bool StatBuffs::Remove(const Effect::EffectData& effect) {
    const auto found = _sums.find(static_cast<StatType>(effect.effectTargetId));
    if (found == _sums.end()) {
        return false;
    }
    EffectHelper::RemoveFromSums(found->second, effect.effectCalculation, effect.effectValue);
    if (found->second.empty()) {
        _sums.erase(found);
    }
    return true;
}

bool StatBuffs::Replace(const std::vector<Effect::EffectData>& effects) {
    _sums.clear();
    for (const Effect::EffectData& effect : effects) {
        Add(effect);
    }
    return !_sums.empty();
}

}  // namespace Character
