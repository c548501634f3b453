#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class SkeletonGraphic;
}

namespace Pet {

/// A pet on show in the interface. It idles, does its trick every few seconds, and idles again.
class PetGraphicUIPlay final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(int petId);

private:
    void PlayIdleAnim();

    Engine::Ref<Engine::SkeletonGraphic> spinePet;
    std::string idleAnim;
    std::string idle2Anim;
};

}  // namespace Pet
