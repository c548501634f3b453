#pragma once

#include "Scripts/Character/CharacterBridge.h"

namespace Pet {

/// A pet on the battlefield. It fights like any soldier; all pets share one template, and InitData makes it one of
/// them.
class PetBridge final : public Character::CharacterBridge {
public:
    /// Only takes the side. InitData must follow.
    void Initialize(Character::CharacterType characterType, float statMultiplier = 1) override;
    void InitData(int petId);
};

}  // namespace Pet
