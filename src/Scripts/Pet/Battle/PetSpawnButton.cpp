/*
 * Drives a button that publishes one spawn message for each InitData. OnCreate connects the tap,
 * InitData sets the pet and the pictures, and _canSpawn decides whether a tap still counts.
 */
#include "Scripts/Pet/Battle/PetSpawnButton.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Base/LogicCode.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"

namespace Pet {

void PetSpawnButton::Bind(Engine::Fields& fields) {
    fields.Add("spawnBtn", spawnBtn);
    fields.Add("bgRarity", bgRarity);
    fields.Add("petIcon", petIcon);
    fields.Add("finishSpawnObj", finishSpawnObj);
}

void PetSpawnButton::OnCreate() {
    spawnBtn->OnClick.Add(this, &PetSpawnButton::OnClickSpawnPet);
}

void PetSpawnButton::InitData(int petId) {
    _petId = petId;
    petIcon->Node().SetActive(petId != PetConstant::PET_EQUIP_NONE);
    petIcon->Sprite = LoadIconService::LoadPetIcon(petId);
    bgRarity->Sprite = LoadIconService::LoadPetButtonRarity(petId);
    // Undoes the mark of an earlier spawn, so the same button can be armed again with another
    // call.
    finishSpawnObj->SetActive(false);
    _canSpawn = true;
}

void PetSpawnButton::OnClickSpawnPet() {
    if (!_canSpawn) {
        return;
    }
    // _canSpawn stays set on this path, so a later tap asks for the explanation again.
    if (_petId == PetConstant::PET_EQUIP_NONE) {
        UIService::ShowLogicCode(Base::LogicCode::PET_NO_PET_IS_EQUIPPING);
        return;
    }
    MessageExtension::Pub(MessagePubSub::MessageId::ally_call_spawn_pet, _petId);
    _canSpawn = false;
    finishSpawnObj->SetActive(true);
}

}  // namespace Pet
