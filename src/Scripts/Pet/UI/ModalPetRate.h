#pragma once

#include "Scripts/Collectible/UI/SummonRateModal.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"

namespace Pet {

/// The odds of a pet summon.
class ModalPetRate final : public Collectible::SummonRateModal {
private:
    const PetService& Service() const override { return PlayerService::PetService(); }
};

}  // namespace Pet
