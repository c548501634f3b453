#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Effect/EffectData.h"

#include <map>
#include <vector>

namespace Effect {

/// The passive effects that the player owns through items, pets, running boosters and gold buffs. It gathers them anew
/// whenever one of those reports a change, and then tells the battle. Reach it through PlayerService.
class EffectService final : public Engine::Object {
public:
    EffectService();

    /// Publishes effect_passive_changed, whether or not anything changed.
    void ReloadEffects();

    /// Records come in the order of their owners, and are never merged.
    std::vector<EffectData> GetEffectData(EffectType type) const;
    std::vector<EffectData> GetEffectData(EffectTarget target) const;
    std::vector<EffectData> GetEffectData(EffectTarget target, EffectType type) const;

private:
    void InitEffectMap();

    std::map<EffectTarget, std::vector<EffectData>> _effectByTargetMap;
    std::map<EffectType, std::vector<EffectData>> _effectByTypeMap;
};

}  // namespace Effect
