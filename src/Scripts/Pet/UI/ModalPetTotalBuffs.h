#pragma once

#include "Scripts/Collectible/UI/TotalBuffsModal.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"

namespace Pet {

/// What the player's pets add up to.
class ModalPetTotalBuffs final : public Collectible::TotalBuffsModal {
private:
    const PetService& Service() const override { return PlayerService::PetService(); }
};

}  // namespace Pet
