#pragma once

#include <array>

namespace Effect {

/// What an effect changes. The member's name is the key of its description.
enum class EffectType {
    stat_change,
    base_stat_change,  ///< applied before stat_change
    campaign_gold_earn,
    food_production_change,
    tower_stat_change,
};

/// Whose values an effect changes.
enum class EffectTarget { ally, enemy, other };

/// How an effect's value x is applied to a value v.
enum class CalculationType {
    none,
    add,               ///< v + x
    sub,               ///< v - x
    multiply_percent,  ///< v * x
    multiply_add,      ///< v + v * x
    multiply_sub,      ///< v - v * x, and not below zero
};

}  // namespace Effect

namespace EffectConstant {

inline constexpr float DURATION_ENDLESS = -1;
inline constexpr std::array AllStatChangeEffects{Effect::EffectType::base_stat_change, Effect::EffectType::stat_change,
                                                 Effect::EffectType::tower_stat_change};

}  // namespace EffectConstant
