#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Character/CharacterType.h"
#include "Scripts/Character/DamageTransfer.h"

namespace Character {

/// Decides whether its unit takes a hit, and tells who wants to know. One accepted hit runs: OnBeforeTakeDamageAction,
/// the health message, the death message if it kills, OnTakenDamageAction, the attacker's call-back.
class CharacterDamageBridge : public Engine::Component, public IDamageable {
public:
    void Bind(Engine::Fields& fields) override;
    void SetCharacterBridge(CharacterBridge& bridge);
    virtual void InitData() { isImmortal = false; }
    /// An immortal unit accepts hits, and nothing comes of them.
    void SetImmortal(bool immortal) { isImmortal = immortal; }

    /// False when the hit is not for this unit, the unit is dead, or the handling failed, which is logged.
    bool TakeDamage(const DamageTransfer& damageTransfer) override;
    bool CheckCanDealDamage(const DamageTransfer& damageTransfer) const;
    /// Whether that is this unit's own side.
    bool CheckIsAlly(CharacterType characterType) const;

    Engine::Event<const DamageTransfer&> OnBeforeTakeDamageAction;
    /// With the health that was really lost.
    Engine::Event<const DamageTransfer&, const Resource::BigNumber&> OnTakenDamageAction;

protected:
    /// Returns the health that was really lost.
    virtual Resource::BigNumber ProcessTakeDamage(const DamageTransfer& damageTransfer);
    virtual void TriggerEventBeforeTakeDamage(const DamageTransfer& damageTransfer);
    virtual void TriggerEventOnTakeDamageAction(const DamageTransfer& damageTransfer,
                                                const Resource::BigNumber& realDamageTaken);
    virtual void TriggerDealDamageAction(const DamageTransfer& damageTransfer);

    Engine::Ref<CharacterBridge> characterBridge;

private:
    bool isImmortal = false;
};

/// Hands a hit to its specificTarget. False when that is gone.
bool DeliverToTarget(const DamageTransfer& damageTransfer);

}  // namespace Character
