/*
 * Applies each timed effect when its status begins and takes it back when it ends. The stat
 * effects go straight to the stats bridge of the owning unit, while the gold and food effects are
 * published as messages. Both halves of a pair pass on effectData as it stands, so it must not
 * change in between, or the removal would not match what was added.
 */
#include "Scripts/Effect/TimedEffects.h"

#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/TowerStatsBridge.h"
#include "Scripts/Effect/EffectMessages.h"
#include "Scripts/MessagePubSub/MessageExtension.h"

namespace Effect {

using Character::TowerStatsBridge;
using MessagePubSub::MessageId;

void EffectStatChange::OnEnterStatus() {
    ownerCharacterBridge->CharacterStatsBridge()->OnStatEffectBuffAdd(effectData);
}

void EffectStatChange::OnExitStatus() {
    ownerCharacterBridge->CharacterStatsBridge()->OnStatEffectBuffRemove(effectData);
}

void EffectBaseStatChange::OnEnterStatus() {
    ownerCharacterBridge->CharacterStatsBridge()->OnBaseStatEffectBuffAdd(effectData);
}

void EffectBaseStatChange::OnExitStatus() {
    ownerCharacterBridge->CharacterStatsBridge()->OnBaseStatEffectBuffRemove(effectData);
}

void EffectTowerStatChange::OnEnterStatus() {
    if (const auto stats = ownerCharacterBridge->GetCharacterStatsBridge<TowerStatsBridge>()) {
        stats->OnTowerStatEffectBuffAdd(effectData);
    }
}

// Makes the same check as on entry, so a unit that was skipped there is skipped here too.
void EffectTowerStatChange::OnExitStatus() {
    if (const auto stats = ownerCharacterBridge->GetCharacterStatsBridge<TowerStatsBridge>()) {
        stats->OnTowerStatEffectBuffRemove(effectData);
    }
}

// Both ends share one message id, and only isActive tells them apart.
void EffectCampaignGoldEarn::Announce(bool isActive) const {
    MessageExtension::Pub(
        MessageId::effect_campaign_gold_earn_active,
        EffectCampaignGoldEarnMessage{isActive, effectData.effectCalculation, effectData.effectValue});
}

void EffectFoodProductionChange::Announce(bool isActive) const {
    MessageExtension::Pub(MessageId::effect_food_production_active,
                          EffectFoodProductionChangeMessage{isActive, effectData});
}

}  // namespace Effect
