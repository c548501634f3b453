/*
 * Fills the panel for one pet and carries out its two buttons. InitData keeps the id and loads the
 * figure, then ReloadData redraws the buttons, the level and the stats from PetService. A click
 * that succeeds runs ReloadData alone; one that is refused shows its code and changes nothing
 * here. The panel subscribes to no message, so a change made elsewhere shows only after a call of
 * ReloadData.
 */
#include "Scripts/Pet/UI/PetShowingDetail.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Collectible/UI/Wording.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"

namespace Pet {

void PetShowingDetail::Bind(Engine::Fields& fields) {
    summary.Bind(fields);
    fields.Add("levelTxt", levelTxt);
    fields.Add("fragmentTxt", fragmentTxt);
    fields.Add("fragmentFillImg", fragmentFillImg);
    fields.Add("equipBtn", equipBtn);
    fields.Add("enhanceBtn", enhanceBtn);
    fields.Add("equippedObj", equippedObj);
}

void PetShowingDetail::OnCreate() {
    equipBtn->OnClick.Add(this, &PetShowingDetail::OnClickEquip);
    enhanceBtn->OnClick.Add(this, &PetShowingDetail::OnClickEnhance);
}

void PetShowingDetail::InitData(int petId) {
    // Set first, since ReloadData works from the stored id.
    _petId = petId;
    summary.LoadHolder(petId);
    ReloadData();
}

void PetShowingDetail::ReloadData() {
    LoadButtons();
    LoadLevelAndStats();
}

Engine::SceneObject& PetShowingDetail::EquipButton() const {
    return equipBtn->Node();
}

void PetShowingDetail::OnClickEquip() {
    ShowResult(PlayerService::PetService().OnEquipPet(_petId));
}

void PetShowingDetail::OnClickEnhance() {
    ShowResult(PlayerService::PetService().OnEnhanceOnePet(_petId));
}

void PetShowingDetail::ShowResult(Base::ResultCode result) {
    if (result.LogicCode == Base::LogicCode::SUCCESS) {
        ReloadData();
    } else {
        UIService::ShowLogicCode(result.LogicCode);
    }
}

void PetShowingDetail::LoadButtons() {
    const PetService& pets = PlayerService::PetService();
    const bool isEquipped = pets.GetPetEquippingId() == _petId;
    enhanceBtn->Node().SetActive(pets.CheckPetCanEnhance(_petId));
    equipBtn->Node().SetActive(!isEquipped);
    // With no pet shown and none equipped, both ids are PET_EQUIP_NONE and count as equal. That
    // hides the equip button, and the second condition hides the mark as well.
    equippedObj->SetActive(isEquipped && pets.IsHavePetEquipped());
}

void PetShowingDetail::LoadLevelAndStats() {
    const PetService& pets = PlayerService::PetService();
    const int level = pets.GetPetLevel(_petId);
    summary.LoadStats(_petId, level);
    // Null for a pet that is not owned. Its stats are still shown by the line above, but it has no
    // level or fragments to show.
    if (const PlayerPet* pet = pets.GetPlayerPet(_petId)) {
        levelTxt->SetText(LocalizeService::GetLocalizedString(LocalizeConstant::LV_X, level));
        Collectible::ShowProgress(*fragmentFillImg, *fragmentTxt, pet->Number,
                                  pets.GetPetConfigData().GetPetLevelFragmentNeed(level));
    } else {
        levelTxt->SetText(PetSummary::BLANK);
        fragmentTxt->SetText(PetSummary::BLANK);
        fragmentFillImg->FillAmount = 0;
    }
}

}  // namespace Pet
