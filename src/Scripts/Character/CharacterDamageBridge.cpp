/*
 * Puts a hit through one gate, TakeDamage: first whether it is meant for this unit and the unit
 * still lives, then the loss of health, then the listeners and the attacker's call-back. Those
 * later steps are virtual, while TakeDamage fixes their order.
 */
#include "Scripts/Character/CharacterDamageBridge.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"

#include <algorithm>

namespace Character {

using Resource::BigNumber;

void CharacterDamageBridge::Bind(Engine::Fields& fields) {
    fields.Add("isImmortal", isImmortal);
}

void CharacterDamageBridge::SetCharacterBridge(CharacterBridge& bridge) {
    characterBridge = bridge;
}

bool CharacterDamageBridge::TakeDamage(const DamageTransfer& damageTransfer) {
    try {
        if (!CheckCanDealDamage(damageTransfer) || characterBridge->CharacterStatsBridge()->IsDead()) {
            return false;
        }
        if (!isImmortal) {
            // The argument is worked out first, so the health is already down when
            // OnTakenDamageAction hears of it.
            TriggerEventOnTakeDamageAction(damageTransfer, ProcessTakeDamage(damageTransfer));
            TriggerDealDamageAction(damageTransfer);
        }
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string{"[ERROR] "} + error.what());
        return false;
    }
}

bool CharacterDamageBridge::CheckCanDealDamage(const DamageTransfer& damageTransfer) const {
    // A hit with a target is judged by identity alone, whatever its side; one without is accepted
    // from the other side only, and needs its sourceDamage.
    return damageTransfer.specificTarget ? damageTransfer.specificTarget == characterBridge
                                         : !CheckIsAlly(damageTransfer.sourceDamage->CharacterType());
}

bool CharacterDamageBridge::CheckIsAlly(CharacterType characterType) const {
    return characterBridge->CharacterType() == characterType;
}

BigNumber CharacterDamageBridge::ProcessTakeDamage(const DamageTransfer& damageTransfer) {
    // No health is lost and OnBeforeTakeDamageAction stays silent, yet TakeDamage still runs the
    // later listeners.
    if (!damageTransfer.damageStat.IsGreaterThanZero()) {
        return {};
    }
    TriggerEventBeforeTakeDamage(damageTransfer);
    CharacterStatsBridge& stats = *characterBridge->CharacterStatsBridge();
    // Must be read before ChangeHealth. With 30 health left, a hit of 50 reports 30, while
    // ChangeHealth gets the full 50.
    const BigNumber realDamageTaken = std::min(stats.CurrentHealth(), damageTransfer.damageStat);
    stats.ChangeHealth(false, damageTransfer.damageStat);
    return realDamageTaken;
}

void CharacterDamageBridge::TriggerEventBeforeTakeDamage(const DamageTransfer& damageTransfer) {
    OnBeforeTakeDamageAction.Invoke(damageTransfer);
}

void CharacterDamageBridge::TriggerEventOnTakeDamageAction(const DamageTransfer& damageTransfer,
                                                           const BigNumber& realDamageTaken) {
    OnTakenDamageAction.Invoke(damageTransfer, realDamageTaken);
}

void CharacterDamageBridge::TriggerDealDamageAction(const DamageTransfer& damageTransfer) {
    damageTransfer.InvokeDealDamageAction();
}

bool DeliverToTarget(const DamageTransfer& damageTransfer) {
    const CharacterBridge* target = damageTransfer.specificTarget.Get();
    if (target && target->CharacterDamageBridge()) {
        target->CharacterDamageBridge()->TakeDamage(damageTransfer);
    }
    // True says only that the target exists; it may have no damage part, or have refused the hit.
    return target != nullptr;
}

}  // namespace Character
