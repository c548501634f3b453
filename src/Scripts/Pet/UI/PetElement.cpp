/*
 * Keeps the equipped mark on a pet's card up to date. Each card compares its own id with the
 * equipped one, when it gets its record and at every pet_equipped message, so the old card drops
 * the mark as the new one takes it.
 */
#include "Scripts/Pet/UI/PetElement.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"

namespace Pet {

void PetElement::Bind(Engine::Fields& fields) {
    CollectibleElement::Bind(fields);
    fields.Add("equippedObj", equippedObj);
}

void PetElement::OnCreate() {
    CollectibleElement::OnCreate();
    MessageExtension::Sub(this, MessagePubSub::MessageId::pet_equipped, &PetElement::ShowEquipped);
}

void PetElement::InitData(const PlayerPet& record, ClickAction onClickAction) {
    CollectibleElement::InitData(record, std::move(onClickAction));
    // Needs the id from the record, which the base has just taken.
    ShowEquipped();
}

const Collectible::CollectibleService& PetElement::Service() const {
    return PlayerService::PetService();
}

void PetElement::ShowEquipped() const {
    equippedObj->SetActive(PlayerService::PetService().GetPetEquippingId() == PetId());
}

}  // namespace Pet
