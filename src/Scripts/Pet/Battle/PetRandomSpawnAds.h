#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Pet/PetConstant.h"

// clang-format off
namespace Ads { class ButtonAd; }
namespace Engine { class Image; }
// clang-format on

namespace Pet {

/// Lends a player who has no pet yet an epic one for this battle, for a watched ad. It goes away once it has.
class PetRandomSpawnAds final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Arms the button.
    void InitData(int petId);
    const Engine::Ref<Ads::ButtonAd>& AdBtn() const { return spawnAdBtn; }

private:
    void OnCreate() override;
    void OnWatchAdFinish(bool isSuccess);

    Engine::Ref<Ads::ButtonAd> spawnAdBtn;
    Engine::Ref<Engine::Image> petIcon;

    int _petId = PetConstant::PET_EQUIP_NONE;
    bool _canSpawn = false;
};

}  // namespace Pet
