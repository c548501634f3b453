#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class SkeletonGraphic;
}

namespace Shop {

/// Keeps the pet of an offer lively: it idles, and shows its trick every few seconds.
class PackPetLegendaryPlayAnim final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnEnable() override { LoadSpine(); }
    void LoadSpine();
    void PlayFunAnim();

    Engine::Ref<Engine::SkeletonGraphic> spinePet;
    std::string idleAnim;
    /// Empty for a pet without a trick.
    std::string cuteAnim;
    /// The seconds of idling before each trick.
    float cuteDelay = 3;
};

}  // namespace Shop
