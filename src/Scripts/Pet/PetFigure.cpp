/*
 * Finds a pet's skeleton row and puts its data and skin on a figure.
 */
#include "Scripts/Pet/PetFigure.h"

#include "Engine/Skeleton/Skeleton.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"

namespace Pet {

void LoadPetFigure(Engine::Skeleton& figure, int petId) {
    const PetSpineDataCsv& row = PlayerService::PetService().GetPetConfigData().GetPetSpineData(petId);
    // The skin's name belongs to this skeleton, so the data goes in first.
    figure.SetData(LoadResourceService::LoadAsset<Engine::SkeletonData>(row.skeletonDataPath));
    figure.SetSkin(row.skinName);
}

}  // namespace Pet
