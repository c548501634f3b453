/*
 * Fills the bound pet summary from the id in the modal's first argument.
 */
#include "Scripts/Preview/ModalPreviewPet.h"

#include "Scripts/Collectible/CollectibleConstant.h"

namespace Preview {

void ModalPreviewPet::Bind(Engine::Fields& fields) {
    ClosableModal::Bind(fields);
    summary.Bind(fields);
}

Engine::Task<> ModalPreviewPet::Initialize(Orvane::Args args) {
    const int petId = args.Get<int>(0);
    summary.LoadHolder(petId);
    // The level is passed in, so the player's own is not used.
    summary.LoadStats(petId, CollectibleConstant::LEVEL_DEFAULT);
    return {};
}

}  // namespace Preview
