#pragma once

#include "Scripts/Effect/EffectData.h"
#include "Scripts/Resource/BigNumber.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Character {
class Stats;
}

namespace Effect {

class EffectBase;

/// The values of several effects, summed for each kind of calculation.
using EffectSums = std::map<CalculationType, float>;

}  // namespace Effect

/// Turns a base value and effects into the buffed value. Effects of one kind are summed first, so that factors of 1.2
/// and 1.3 multiply by 2.5; the kinds then apply in the order of CalculationType, each to the result of the one before.
namespace EffectHelper {

/// A new timed effect of that type; null when no class serves it.
std::shared_ptr<Effect::EffectBase> CreateAndGetEffect(Effect::EffectType type);

/// The same as its class. Throws std::logic_error when that is not T.
template <class T>
std::shared_ptr<T> CreateAndGetEffect(Effect::EffectType type) {
    const auto effect = CreateAndGetEffect(type);
    auto typed = std::dynamic_pointer_cast<T>(effect);
    if (effect && !typed) {
        throw std::logic_error("The effect is not of the class that was asked for.");
    }
    return typed;
}

/// A BigNumber stops at zero.
Resource::BigNumber CalculateEffectValue(const Resource::BigNumber& base, Effect::CalculationType kind, float value);
Resource::BigNumber CalculateEffectValue(const Resource::BigNumber& base, const Effect::EffectData& effect);
Resource::BigNumber CalculateEffectValue(const Resource::BigNumber& base, const Effect::EffectSums& sums);
Resource::BigNumber CalculateEffectValue(const Resource::BigNumber& base,
                                         const std::vector<Effect::EffectData>& effects);

/// A float can go below zero by `sub`.
float CalculateEffectValue(float base, Effect::CalculationType kind, float value);
float CalculateEffectValue(float base, const Effect::EffectData& effect);
float CalculateEffectValue(float base, const Effect::EffectSums& sums);
float CalculateEffectValue(float base, const std::vector<Effect::EffectData>& effects);

/// Takes the value of an effect that has ended out of the sums. A kind with nothing left is dropped.
void RemoveFromSums(Effect::EffectSums& sums, Effect::CalculationType kind, float value);

/// For display: one entry for each type, target and stat, in the order of first appearance. Later values are added to
/// the first, whatever their kind.
std::vector<Effect::EffectData> CombineEffects(const std::vector<Effect::EffectData>& effects);

/// The stats with each effect applied to the stat that it names.
Character::Stats GetStatChangeFromEffects(const std::vector<Effect::EffectData>& effects, const Character::Stats& base);

}  // namespace EffectHelper
