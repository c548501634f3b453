#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Character/DamageTransfer.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Character {

class TowerBridge;

/// Flashes the sprites on and below its object red at every hit that its tower takes.
class TowerFence final : public Engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTakeDamageAction(const DamageTransfer& damageTransfer, const Resource::BigNumber& realDamageTaken);

    Engine::Ref<TowerBridge> _towerBridge;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _fences;
};

}  // namespace Character
