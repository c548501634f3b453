/*
 * Loads a pet's figure and keeps it moving: the idle runs, the trick follows, and the end of the
 * trick starts the round again.
 */
#include "Scripts/Pet/UI/PetGraphicUIPlay.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Scripts/Pet/PetFigure.h"

namespace Pet {

void PetGraphicUIPlay::Bind(Engine::Fields& fields) {
    fields.Add("spinePet", spinePet);
    fields.Add("idleAnim", idleAnim);
    fields.Add("idle2Anim", idle2Anim);
}

void PetGraphicUIPlay::InitData(int petId) {
    LoadPetFigure(*spinePet, petId);
    PlayIdleAnim();
}

void PetGraphicUIPlay::PlayIdleAnim() {
    constexpr float TRICK_DELAY = 2;
    Engine::AnimationState& state = spinePet->State();
    // The idle loops without an end, so the delay is what cuts it off, 2 seconds after its start.
    state.SetAnimation(0, idleAnim, true);
    state.AddAnimation(0, idle2Anim, false, TRICK_DELAY)->Complete.Add(this, [this](Engine::TrackEntry&) {
        PlayIdleAnim();
    });
}

}  // namespace Pet
