/*
 * Derives a pet's stats in two steps: the ally soldier's stats with the passive effects worked in
 * are stored first, then replaced by the pet's shares of them. A change of the passive effects
 * runs both steps again and carries over the share of health that was left.
 */
#include "Scripts/Pet/Battle/PetStatsBridge.h"

#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Character/CharacterDataConfig.h"
#include "Scripts/Effect/EffectHelper.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"

namespace Pet {

using Effect::EffectType;

void PetStatsBridge::OnCreate() {
    // In place of the base's subscription, which would count the effects a second time.
    MessageExtension::Sub(this, MessagePubSub::MessageId::effect_passive_changed,
                          &PetStatsBridge::OnPassiveEffectsChange);
}

void PetStatsBridge::InitData(int petId) {
    _petId = petId;
    LoadCurrentThirdCharacterStats();
    ApplyPetStats();
}

void PetStatsBridge::LoadCurrentThirdCharacterStats() {
    Character::Stats stats = LoadResourceService::LoadCsv<Character::CharacterDataConfig>()->GetCharacterStats(
        PlayerService::CampaignService().GetCurrentThirdCharacterFullId(), Character::CharacterType::ally);
    // Each round starts from the stats that the last one returned, so stat_change works on what
    // base_stat_change has left.
    for (const EffectType type : {EffectType::base_stat_change, EffectType::stat_change}) {
        stats = EffectHelper::GetStatChangeFromEffects(PassiveEffects(type), stats);
    }
    SetStats(stats);
}

// Expects the soldier's stats in currentStats. Run twice in a row, a share of 0.5 would come out
// as 0.25.
void PetStatsBridge::ApplyPetStats() {
    const PetService& pets = PlayerService::PetService();
    SetStats(pets.GetPetConfigData().GetPetStats(_petId, pets.GetPetLevel(_petId), currentStats));
}

void PetStatsBridge::OnPassiveEffectsChange() {
    if (IsDead()) {
        return;
    }
    // Read before InitData, which fills the health up again.
    const float healthShare = GetCurrentHealthPercent();
    InitData(_petId);
    LoadAllCurrentEffectBuff();
    if (healthShare < 1) {
        ChangeHealthByPercent(healthShare);
    }
}

}  // namespace Pet
