/*
 * Offers a pet in exchange for a watched ad. InitData stores the pet and arms the offer, the ad
 * button reports to OnWatchAdFinish, and a success publishes the spawn message and hides the node.
 * _canSpawn limits this to one pet per InitData.
 */
#include "Scripts/Pet/Battle/PetRandomSpawnAds.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Ads/ButtonAd.h"
#include "Scripts/Campaign/UI/ScreenCampaign.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tutorial/TutorialService.h"

namespace Pet {

void PetRandomSpawnAds::Bind(Engine::Fields& fields) {
    fields.Add("spawnAdBtn", spawnAdBtn);
    fields.Add("petIcon", petIcon);
}

void PetRandomSpawnAds::OnCreate() {
    spawnAdBtn->SetOnClickWatchAd([this](bool isSuccess) { OnWatchAdFinish(isSuccess); },
                                  Ads::AdPlacementType::spawn_pet);
}

void PetRandomSpawnAds::InitData(int petId) {
    _petId = petId;
    petIcon->Sprite = LoadIconService::LoadPetIcon(petId);
    _canSpawn = true;
}

void PetRandomSpawnAds::OnWatchAdFinish(bool isSuccess) {
    // A failed ad leaves the offer armed, so the player can try again.
    if (!isSuccess || !_canSpawn) {
        return;
    }
    // Cleared before publishing, so a handler that leads back here cannot spawn a second pet.
    _canSpawn = false;
    MessageExtension::Pub(MessagePubSub::MessageId::ally_call_spawn_pet, _petId);
    PlayerService::TutorialService().OnFirstTimeShowPetAds();
    if (auto* screen = Engine::App().Scene().FindByType<Campaign::ScreenCampaign>()) {
        screen->HideTutorialHand();
    }
    Node().SetActive(false);
}

}  // namespace Pet
