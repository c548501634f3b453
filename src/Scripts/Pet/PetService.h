#pragma once

#include "Scripts/Collectible/CollectibleService.h"
#include "Scripts/Pet/PetConfigData.h"
#include "Scripts/Pet/PlayerPetCollection.h"

namespace Pet {

/// Keeps the player's pets. They follow the rules of CollectibleService; beyond those, the first summon is free and one
/// pet can be equipped, to be called into a campaign battle.
class PetService final
    : public Collectible::PersistedCollectibleService<PlayerPetCollection, Player::PlayerCollectionName::player_pet> {
public:
    PetService();
    void SetUp() override;

    const Collectible::Catalogue& Config() const override { return *_configData; }
    const PetConfigData& GetPetConfigData() const { return *_configData; }
    int GetSummonOneCost() const override;

    /// PET_EQUIP_NONE until a pet has been equipped, and when the save names a pet that does not exist.
    int GetPetEquippingId() const;
    bool IsHavePetEquipped() const { return GetPetEquippingId() != PetConstant::PET_EQUIP_NONE; }
    Base::ResultCode OnEquipPet(int petId);
    /// An epic pet, owned or not, that an ad lends for one battle; the first pet if the catalogue has no epic one.
    int GetRandomPetSpawnByAds() const;

    /// While the pet screen is still locked, this also equips the rarest pet.
    void Earn(int petId, int number) override;

    int GetPetLevel(int petId) const { return Collection().GetPetLevel(petId); }
    Resource::RarityType GetPetRarity(int petId) const { return _configData->GetPetRarityType(petId); }
    const PlayerPet* GetPlayerPet(int petId) const { return Collection().GetPlayerPet(petId); }
    std::vector<PlayerPet> GetAllOwnedPets() const { return GetAllOwned(); }
    std::vector<PlayerPet> GetAllOwnedPetsSorted() const { return GetAllOwnedSorted(); }
    std::vector<Effect::EffectData> GetOnePetOwnedEffects(int petId) const { return GetOwnedEffects(petId); }
    const std::vector<Effect::EffectData>& GetPetOwnedEffectsSummary() const { return GetEffectsSummary(); }
    bool CheckPetsCanEnhance() const { return CanEnhanceAny(); }
    bool CheckPetCanEnhance(int petId) const { return CanEnhance(petId); }

    void OnEarnPet(int petId, int number) { Earn(petId, number); }
    Base::ResultCode OnEnhanceOnePet(int petId) { return Enhance(petId); }
    Base::ResultCodeWithRewards OnSummonOnePet() { return SummonOne(); }
    Base::ResultCodeWithRewards OnSummonTenPets() { return SummonTen(); }

private:
    /// `preferredId` wins a tie, and otherwise the pet that was owned first.
    int FindRarestPet(int preferredId) const;

    Engine::Ref<const PetConfigData> _configData;
};

}  // namespace Pet
