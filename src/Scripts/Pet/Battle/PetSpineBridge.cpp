#include "Scripts/Pet/Battle/PetSpineBridge.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Scripts/Pet/PetFigure.h"

namespace Pet {

void PetSpineBridge::Bind(Engine::Fields& fields) {
    CharacterSpineBridge::Bind(fields);
    fields.Add("healthBar", healthBar);
}

void PetSpineBridge::InitData(int petId) {
    constexpr float HEADROOM = 0.5f;
    // The figure keeps the listeners of its animation events through the change.
    LoadPetFigure(*skeletonAnimation, petId);
    const Engine::SkeletonData& data = *skeletonAnimation->Data();
    healthBar->Position.y = (data.Origin.y - data.Box.Min.y) / Engine::SkeletonData::UNITS_PER_WORLD_UNIT + HEADROOM;
}

}  // namespace Pet
