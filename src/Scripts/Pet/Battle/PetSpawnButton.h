#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Pet/PetConstant.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Pet {

/// Calls the equipped pet into a campaign battle, once.
class PetSpawnButton final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Arms the button. With PET_EQUIP_NONE, a tap only says that no pet is equipped.
    void InitData(int petId);

private:
    void OnCreate() override;
    void OnClickSpawnPet();

    Engine::Ref<Engine::Button> spawnBtn;
    Engine::Ref<Engine::Image> bgRarity;
    Engine::Ref<Engine::Image> petIcon;
    Engine::Ref<Engine::SceneObject> finishSpawnObj;

    int _petId = PetConstant::PET_EQUIP_NONE;
    bool _canSpawn = false;
};

}  // namespace Pet
