/*
 * Extends the shared record of owned collectibles by the equipped pet, and describes both to the
 * save under the pets' own field names. The remaining methods pass their arguments on to
 * OwnedCollection.
 */
#pragma once

#include "Scripts/Collectible/OwnedCollection.h"
#include "Scripts/Pet/PetConstant.h"

namespace Pet {

using PlayerPet = Collectible::OwnedRecord;

/// The player's pets, the one that goes into battle, and the progress of their summoning.
struct PlayerPetCollection final : Collectible::OwnedCollection {
    void Describe(SaveLoad::Archive& archive) override {
        OwnedCollection::Describe(archive);
        archive.Field("PetEquippingId", PetTag::PET_EQUIPPING_ID, PetEquippingId);
        archive.Field("PetOwned", PetTag::PET_OWNED, Owned);
        // Comes after both fields, because IsPetOwned searches what the load has put into Owned.
        archive.Require(PetEquippingId == PetConstant::PET_EQUIP_NONE || IsPetOwned(PetEquippingId),
                        "the pet that goes into battle is not owned");
    }

    bool IsPetOwned(int petId) const { return Find(petId) != nullptr; }
    const PlayerPet* GetPlayerPet(int petId) const { return Find(petId); }
    int GetPetNumber(int petId) const { return GetNumber(petId); }
    int GetPetLevel(int petId) const { return GetLevel(petId); }
    void AddPet(int petId, int number) { Add(petId, number); }
    void OnEnhanceOnePetToMaxLevel(int petId, int levelAdd, int fragmentNeed) {
        Enhance(petId, levelAdd, fragmentNeed);
    }

    // Either PET_EQUIP_NONE or the id of an owned pet; whoever sets it has to keep to that.
    int PetEquippingId = PetConstant::PET_EQUIP_NONE;
};

}  // namespace Pet
