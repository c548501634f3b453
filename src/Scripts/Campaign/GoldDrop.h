#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Campaign {

/// A coin that hops out of a fallen enemy or a struck tower, lies there a moment and shrinks away. It is only
/// decoration: the battle's manager counts the gold.
class GoldDrop final : public Engine::Component {
public:
    /// Hops to a random spot nearby.
    void InitData();
    void InitData(Engine::Vec2 targetJump);

private:
    static constexpr float RANDOM_GAP_X = 6;
    static constexpr float RANDOM_GAP_Y = 6;

    void OnDisable() override;
    Engine::Task<> RestAndVanish();

    Engine::Tween _jumpSequence;
    Engine::Tween _scaleTween;
};

}  // namespace Campaign
