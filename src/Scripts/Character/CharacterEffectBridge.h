#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Effect/EffectBase.h"

#include <map>
#include <memory>
#include <vector>

namespace Character {

/// The timed effects that run on a unit, one for each type and source. They all end when the unit dies.
class CharacterEffectBridge final : public Engine::Component {
public:
    void SetCharacterBridge(CharacterBridge& bridge);
    void InitData() { RemoveAllEffect(); }

    /// Starts each, with the unit itself as its source.
    void AddEffects(const std::vector<Effect::EffectData>& effects);
    /// Starts an effect, or enters the running one of that type and source again with the new values.
    void ActiveEffect(const Effect::EffectData& effect, int instanceId);
    /// Null when there is none.
    std::shared_ptr<Effect::EffectBase> TryGetCurrentEffect(Effect::EffectType type, int instanceId) const;
    /// Only stores it, in place of any other.
    void AddEffect(Effect::EffectType type, int instanceId, std::shared_ptr<Effect::EffectBase> effect);
    void RemoveEffect(Effect::EffectType type, int instanceId);
    void RemoveAllEffect();

private:
    void FixedUpdate() override;

    std::map<std::pair<Effect::EffectType, int>, std::shared_ptr<Effect::EffectBase>> _effects;
    Engine::Ref<CharacterBridge> _characterBridge;
};

}  // namespace Character
