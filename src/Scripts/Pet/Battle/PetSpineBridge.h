#pragma once

#include "Scripts/Character/CharacterSpineBridge.h"

namespace Pet {

/// The figure of whichever pet was called.
class PetSpineBridge final : public Character::CharacterSpineBridge {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(int petId);

private:
    /// Kept just above the figure, however tall that is.
    Engine::Ref<Engine::SceneObject> healthBar;
};

}  // namespace Pet
