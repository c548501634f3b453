/*
 * Writes a pet's figure, name, rarity, first effect and shares into the fields of the view that
 * holds it. LoadHolder sets what depends on the pet alone and starts its figure; LoadStats sets
 * what changes with the level, and can be repeated without touching the figure. The id is not
 * kept, so both calls must be given the same one.
 */
#include "Scripts/Pet/UI/PetSummary.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Collectible/UI/Wording.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Pet/UI/PetGraphicUIPlay.h"
#include "Scripts/Player/PlayerService.h"

namespace Pet {
namespace {

using PetConstant::PET_EQUIP_NONE;
using Resource::RarityType;

/// Six digits, which hides that 0.6 is a hair more in single precision.
std::string InPercent(float share) {
    // A share of 0.125 gives 12.5%, and 1 gives 100% without trailing zeros.
    return fmt::format("{0:g}%", share * 100);
}

}  // namespace

void PetSummary::Bind(Engine::Fields& fields) {
    fields.Add("holderIcon", holderIcon);
    fields.Add("petSpine", petSpine);
    fields.Add("noPetObj", noPetObj);
    fields.Add("nameTxt", nameTxt);
    fields.Add("rarityTxt", rarityTxt);
    fields.Add("ownedEffectValueTxt", ownedEffectValueTxt);
    fields.Add("attackValueTxt", attackValueTxt);
    fields.Add("healthValueTxt", healthValueTxt);
}

void PetSummary::LoadHolder(int petId) const {
    const bool hasPet = petId != PET_EQUIP_NONE;
    const RarityType rarity = PlayerService::PetService().GetPetRarity(petId);
    // No pet has the rarity none, so the common panel stands in.
    holderIcon->Sprite = LoadIconService::LoadPanelRarity(hasPet ? rarity : RarityType::common);
    nameTxt->SetText(LocalizeService::GetLocalizedString(hasPet ? fmt::format("pet_name_{}", petId) : "pet_none"));
    Collectible::ShowRarity(*rarityTxt, rarity);
    noPetObj->SetActive(!hasPet);
    petSpine->Node().SetActive(hasPet);
    // For no pet, the skeleton lookup would fall back to the first row and load that pet.
    if (hasPet) {
        petSpine->InitData(petId);
    }
}

void PetSummary::LoadStats(int petId, int level) const {
    const bool hasPet = petId != PET_EQUIP_NONE;
    const PetConfigData& config = PlayerService::PetService().GetPetConfigData();
    const std::vector<Effect::EffectData> effects = config.GetPetOwnedEffect(petId, level);
    const PetStatDataCsv stats = config.GetPetStatData(petId);
    ownedEffectValueTxt->SetText(effects.empty() ? BLANK : effects.front().GetDescription());
    // GetPetStatData answers no pet with zeros, which would read as 0% instead of the blank.
    attackValueTxt->SetText(hasPet ? InPercent(stats.GetFinalAttackPercent(level)) : BLANK);
    healthValueTxt->SetText(hasPet ? InPercent(stats.GetFinalHealthPercent(level)) : BLANK);
}

}  // namespace Pet
