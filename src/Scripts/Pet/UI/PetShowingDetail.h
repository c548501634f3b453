#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Base/ResultCode.h"
#include "Scripts/Pet/PetConstant.h"
#include "Scripts/Pet/UI/PetSummary.h"

namespace Engine {
class Button;
}

namespace Pet {

/// The panel at the top of the pet screen, where the chosen pet is shown, equipped and enhanced.
class PetShowingDetail final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// PET_EQUIP_NONE shows no pet.
    void InitData(int petId);
    /// Leaves the figure playing.
    void ReloadData();

    int PetId() const { return _petId; }
    Engine::SceneObject& EquipButton() const;

private:
    void OnCreate() override;
    void OnClickEquip();
    void OnClickEnhance();
    void ShowResult(Base::ResultCode result);
    void LoadButtons();
    void LoadLevelAndStats();

    PetSummary summary;
    Engine::Ref<Engine::Text> levelTxt;
    Engine::Ref<Engine::Text> fragmentTxt;
    Engine::Ref<Engine::Image> fragmentFillImg;
    Engine::Ref<Engine::Button> equipBtn;
    Engine::Ref<Engine::Button> enhanceBtn;
    /// Stands in the place of the equip button.
    Engine::Ref<Engine::SceneObject> equippedObj;

    int _petId = PetConstant::PET_EQUIP_NONE;
};

}  // namespace Pet
