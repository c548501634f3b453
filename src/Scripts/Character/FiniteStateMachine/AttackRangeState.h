#pragma once

#include "Scripts/Character/FiniteStateMachine/AttackState.h"

namespace Character {

class Bullet;

/// An attack from afar: a missile leaves the weapon and carries the hit to the target.
class AttackRangeState final : public AttackState {
public:
    void Bind(Engine::Fields& fields) override;

    /// The template of its missiles.
    Engine::Ref<Bullet> bulletSample;

private:
    void Attack() override;
    void OnDamageEvent() override;
    void OnRested() override;
    void FireBullet();
    void PlaySound() const;

    Engine::Ref<Engine::SceneObject> shootPosition;
};

}  // namespace Character
