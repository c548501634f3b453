#pragma once

#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/Pet/PetConstant.h"

namespace Pet {

/// A pet's stats: shares of the attack and health that the heavy soldier of the player's age has, unlocked or not. The
/// passive effects reach the pet through that soldier, and are never laid on the pet itself.
class PetStatsBridge final : public Character::CharacterStatsBridge {
public:
    /// At full health. A pet that is not owned fights at the first level.
    void InitData(int petId);
    /// Leaves the stats that InitData has set.
    void InitStats(float) override {}

private:
    void OnCreate() override;
    void LoadCurrentThirdCharacterStats();
    void ApplyPetStats();
    void OnPassiveEffectsChange();

    int _petId = PetConstant::PET_EQUIP_NONE;
};

}  // namespace Pet
