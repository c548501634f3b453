/*
 * Gives the shared collectible service what is particular to pets: costs, codes and messages, the
 * catalogue, the free first summon and the equipped pet. SetUp must run first, as the catalogue is
 * null until then. Equipping stores the id, saves the collection and then publishes pet_equipped;
 * Earn takes the same path while the pet feature is locked.
 */
#include "Scripts/Pet/PetService.h"

#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"

namespace Pet {

using MessagePubSub::MessageId;

PetService::PetService()
    : PersistedCollectibleService({
          .ResourceType = Resource::ResourceType::pet,
          .SpendSource = Resource::SpendSource::summon_pet,
          .SummonOneCost = PetConstant::PET_SUMMON_ONE_COST_GEM,
          .SummonTenCost = PetConstant::PET_SUMMON_TEN_COST_GEM,
          .NotOwnedCode = Base::LogicCode::PET_NOT_OWNED,
          .MaxLevelCode = Base::LogicCode::PET_ALREADY_MAX_LEVEL,
          .NoSummonDataCode = Base::LogicCode::PET_SUMMON_NOT_HAVE_DATA,
          .NewOwnedMessage = MessageId::pet_new_owned,
          .EnhancedMessage = MessageId::pet_enhanced,
          .SummonedMessage = MessageId::pet_summon_success,
          .CanEnhanceDot = MessagePubSub::NotificationType::pet_can_enhance,
      }) {}

void PetService::SetUp() {
    // Loading the collection sums its effects, which takes the tables.
    _configData = LoadResourceService::LoadCsv<PetConfigData>();
    PersistedCollectibleService::SetUp();
}

// An id that the catalogue does not know has the rarity none, so a saved id without a pet reads as
// no pet.
int PetService::GetPetEquippingId() const {
    const int petId = Collection().PetEquippingId;
    return GetPetRarity(petId) == Resource::RarityType::none ? PetConstant::PET_EQUIP_NONE : petId;
}

// With no summon made yet the price is 0; after the first it is 100 gems.
int PetService::GetSummonOneCost() const {
    return GetSummonNumber() > 0 ? Kind().SummonOneCost : 0;
}

Base::ResultCode PetService::OnEquipPet(int petId) {
    // The collection's Describe requires the equipped pet to be owned, so another id must not be
    // stored.
    if (!Collection().IsPetOwned(petId)) {
        return {Base::LogicCode::PET_NOT_OWNED};
    }
    Collection().PetEquippingId = petId;
    SavePlayerCollection();
    MessageExtension::Pub(MessageId::pet_equipped);
    return {};
}

int PetService::GetRandomPetSpawnByAds() const {
    const std::vector<int> ids = _configData->GetListPetByRarity(Resource::RarityType::epic);
    return ids.empty() ? CollectibleConstant::FIRST_ID
                       : ids[Engine::App().Random().Range(0, static_cast<int>(ids.size()))];
}

void PetService::Earn(int petId, int number) {
    // The pet has to be in the collection before OnEquipPet checks that it is owned.
    CollectibleService::Earn(petId, number);
    if (!Singleton::Of<UnlockFeature::UnlockFeatureService>().IsUnlocked(UnlockFeature::FeatureType::pet)) {
        OnEquipPet(FindRarestPet(petId));
    }
}

int PetService::FindRarestPet(int preferredId) const {
    int rarest = preferredId;
    for (const auto& [id, pet] : Collection().Owned) {
        // Rarities are compared as enum values, so their order in the enum decides which pet is
        // rarer.
        if (GetPetRarity(id) > GetPetRarity(rarest)) {
            rarest = id;
        }
    }
    return rarest;
}

}  // namespace Pet
