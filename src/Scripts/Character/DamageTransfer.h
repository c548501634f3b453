#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Resource/BigNumber.h"

namespace Character {

class CharacterBridge;

/// A hit on its way from the attacker to whoever takes it.
struct DamageTransfer {
    Resource::BigNumber damageStat;
    bool isCritical = false;
    Engine::Ref<CharacterBridge> sourceDamage;
    /// The only unit that may take the hit. Without one, any unit of the other side may.
    Engine::Ref<CharacterBridge> specificTarget;
    /// Tells the attacker that the hit was applied.
    Engine::Event<const DamageTransfer&> OnDealDamageAction{};

    void ChangeDamage(const Resource::BigNumber& damageNew) { damageStat = damageNew; }
    void InvokeDealDamageAction() const { OnDealDamageAction.Invoke(*this); }
};

/// Something that can be hit.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    /// Whether the hit was accepted.
    virtual bool TakeDamage(const DamageTransfer& damageTransfer) = 0;
};

}  // namespace Character
