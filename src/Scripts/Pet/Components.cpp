/*
 * Adds the pets' components to the registry that it is given, first those of the battle and then
 * those of the interface.
 */
#include "Scripts/Pet/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Pet/Battle/PetBridge.h"
#include "Scripts/Pet/Battle/PetRandomSpawnAds.h"
#include "Scripts/Pet/Battle/PetSpawnButton.h"
#include "Scripts/Pet/Battle/PetSpineBridge.h"
#include "Scripts/Pet/Battle/PetStatsBridge.h"
#include "Scripts/Pet/UI/ModalPetRate.h"
#include "Scripts/Pet/UI/ModalPetTotalBuffs.h"
#include "Scripts/Pet/UI/PetElement.h"
#include "Scripts/Pet/UI/PetGraphicUIPlay.h"
#include "Scripts/Pet/UI/PetShowingDetail.h"
#include "Scripts/Pet/UI/ScreenPet.h"

namespace Pet {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<PetBridge, PetRandomSpawnAds, PetSpawnButton, PetSpineBridge, PetStatsBridge>();
    // PetSummary is not listed because it is no component: the view that holds it binds its
    // fields.
    registry.Add<ModalPetRate, ModalPetTotalBuffs, PetElement, PetGraphicUIPlay, PetShowingDetail, ScreenPet>();
}

}  // namespace Pet
