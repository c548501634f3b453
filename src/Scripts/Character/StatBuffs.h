#pragma once

#include "Scripts/Character/StatType.h"
#include "Scripts/Effect/EffectHelper.h"

#include <map>
#include <vector>

namespace Character {

/// The effects of one type that are in force on a unit, summed by stat and kind of calculation. Each change answers
/// whether the effect concerned a stat at all, that is whether the unit's stats need working out again.
class StatBuffs {
public:
    bool Add(const Effect::EffectData& effect);
    bool Remove(const Effect::EffectData& effect);
    /// Forgets all effects and adds these.
    bool Replace(const std::vector<Effect::EffectData>& effects);

    const std::map<StatType, Effect::EffectSums>& SumsByStat() const { return _sums; }

private:
    std::map<StatType, Effect::EffectSums> _sums;
};

}  // namespace Character
