#pragma once

#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Engine {
class Drawable;
}

// Decoration for the templates of missiles and their effects. Both run in game time, and neither affects the battle.
namespace Character {

/// Swells and fades the picture on its object each time that is shown: a muzzle flash, an impact.
class Burst final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Animate() override;
    void Show();

    float duration = 0.25f;
    float fromScale = 0.5f;
    float toScale = 1.2f;

    Engine::Ref<Engine::Drawable> _picture;
    float _time = 0;
};

/// Turns the body of a missile as it flies: along its arc, or round and round when it has a spin.
class TurnInFlight final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnEnable() override { _lastPosition.reset(); }
    void Animate() override;

    /// Degrees a second.
    float spin = 0;

    std::optional<Engine::Vec2> _lastPosition;
};

}  // namespace Character
