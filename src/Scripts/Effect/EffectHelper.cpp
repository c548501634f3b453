/*
 * Does the arithmetic of effects for both float and BigNumber. A list of effects is first reduced
 * to one sum per calculation kind, and each sum is then applied to the running result. The
 * overloads all end in the same Apply template, so both number types follow the same rules. The
 * rest creates effect objects by type, merges equal effects for display or further use, and
 * computes changed unit stats.
 */
#include "Scripts/Effect/EffectHelper.h"

#include "Scripts/Character/Stats.h"
#include "Scripts/Effect/TimedEffects.h"
#include "Scripts/Utils/ClassHelper.h"

#include <algorithm>

namespace EffectHelper {

using Effect::CalculationType;
using Effect::EffectData;
using Effect::EffectSums;
using Resource::BigNumber;

namespace {

/// `amount` is `value` as something that can be added to the base.
template <class Number>
Number Apply(const Number& base, CalculationType kind, float value, const Number& amount) {
    switch (kind) {
    case CalculationType::add: return base + amount;
    case CalculationType::sub: return base - amount;
    case CalculationType::multiply_percent: return base * value;
    case CalculationType::multiply_add: return base + base * value;
    // Reductions of more than the whole stop at zero: 100 with 1.5 would be -50 and becomes 0.
    case CalculationType::multiply_sub: return std::max(Number{}, base - base * value);
    case CalculationType::none: break;
    }
    return base;
}

template <class Number>
Number ApplyAll(Number result, const EffectSums& sums) {
    for (const auto& [kind, value] : sums) {
        // Each step works on the result of the one before, so the order of the kinds in EffectSums
        // matters: 100 with add 10 and multiply_add 0.5 is 165 if the addition comes first and 160
        // if it comes last.
        result = CalculateEffectValue(result, kind, value);
    }
    return result;
}

EffectSums Sum(const std::vector<EffectData>& effects) {
    EffectSums sums;
    for (const EffectData& effect : effects) {
        // Values of one kind add up instead of compounding: multiply_add 0.1 and 0.2 make 0.3,
        // which turns 100 into 130 and not 132.
        sums[effect.effectCalculation] += effect.effectValue;
    }
    return sums;
}

}  // namespace

std::shared_ptr<Effect::EffectBase> CreateAndGetEffect(Effect::EffectType type) {
    // An effect class is found only if it is in this list, so a new subclass of EffectBase has to
    // be added here.
    auto kinds = ClassHelper::GetClassesOfType<Effect::EffectBase, Effect::EffectStatChange,
                                               Effect::EffectBaseStatChange, Effect::EffectTowerStatChange,
                                               Effect::EffectCampaignGoldEarn, Effect::EffectFoodProductionChange>();
    return ClassHelper::FirstOfKind(std::move(kinds), &Effect::EffectBase::EffectType, type);
}

BigNumber CalculateEffectValue(const BigNumber& base, CalculationType kind, float value) {
    return Apply(base, kind, value, BigNumber{Resource::UnitType::normal, value});
}

BigNumber CalculateEffectValue(const BigNumber& base, const EffectData& effect) {
    return CalculateEffectValue(base, effect.effectCalculation, effect.effectValue);
}

BigNumber CalculateEffectValue(const BigNumber& base, const EffectSums& sums) {
    return ApplyAll(base, sums);
}

BigNumber CalculateEffectValue(const BigNumber& base, const std::vector<EffectData>& effects) {
    return ApplyAll(base, Sum(effects));
}

float CalculateEffectValue(float base, CalculationType kind, float value) {
    return Apply(base, kind, value, value);
}

float CalculateEffectValue(float base, const EffectData& effect) {
    return CalculateEffectValue(base, effect.effectCalculation, effect.effectValue);
}

float CalculateEffectValue(float base, const EffectSums& sums) {
    return ApplyAll(base, sums);
}

float CalculateEffectValue(float base, const std::vector<EffectData>& effects) {
    return ApplyAll(base, Sum(effects));
}

void RemoveFromSums(EffectSums& sums, CalculationType kind, float value) {
    if (const auto found = sums.find(kind); found != sums.end()) {
        found->second -= value;
        // A used-up entry must go, not stay at 0: under multiply_percent a sum of 0 would turn
        // every base into 0. Taking 2 from 5 leaves 3 in place, and a kind without an entry is
        // ignored.
        if (found->second <= 0) {
            sums.erase(found);
        }
    }
}

std::vector<EffectData> CombineEffects(const std::vector<EffectData>& effects) {
    std::vector<EffectData> combined;
    for (const EffectData& effect : effects) {
        // Effects with the same key merge into the first of them, which keeps its place and its
        // other fields; values 5 and 3 become one effect of 8.
        const auto first = std::ranges::find(combined, effect.GetKeyToSort(), &EffectData::GetKeyToSort);
        if (first == combined.end()) {
            combined.push_back(effect);
        } else {
            first->ChangeEffectValue(first->effectValue + effect.effectValue);
        }
    }
    return combined;
}

Character::Stats GetStatChangeFromEffects(const std::vector<EffectData>& effects, const Character::Stats& base) {
    std::map<Character::StatType, EffectSums> sumsByStat;
    for (const EffectData& effect : effects) {
        // The effect's type is not checked here, so callers must pass only effects whose
        // effectTargetId is a StatType.
        sumsByStat[static_cast<Character::StatType>(effect.effectTargetId)][effect.effectCalculation] +=
            effect.effectValue;
    }
    Character::Stats stats = base;
    for (const auto& [stat, sums] : sumsByStat) {
        // Reads from base, not from the copy being changed, so each stat is computed from its
        // original value. Stats without an effect keep theirs.
        stats.ReplaceStat(stat, CalculateEffectValue(base.GetStat(stat), sums));
    }
    return stats;
}

}  // namespace EffectHelper
