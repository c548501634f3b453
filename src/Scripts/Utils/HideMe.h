#pragma once

#include "Engine/Scene/Component.h"

namespace Utils {

/// Gives its object back to the pool a while after it was enabled: a muzzle flash, a puff of dust.
class HideMe final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    /// In seconds of game time.
    float lifeTime = 1;
};

}  // namespace Utils
