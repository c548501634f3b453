#pragma once

#include "Scripts/Character/FiniteStateMachine/AttackState.h"

namespace Character {

/// An attack by hand: the target takes the hit at the moment the blow falls.
class AttackMeleeState final : public AttackState {
private:
    void OnDamageEvent() override { DealDamage(); }
    void DealDamage();
    void PlaySound() const;
};

}  // namespace Character
