#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Keeps a piece of decoration moving, in real time: a bobbing hand, a pulsing badge, turning rays. It owns its
/// object's placement, so it belongs on a child of whatever the game positions.
class Wobble final : public Component {
public:
    void Bind(Fields& fields) override;

    /// How far the object stands from its rest now, and at the far end of its swing, in its parent's space.
    Vec2 Displacement() const { return Node().Position - _rest.Position; }
    Vec2 Move() const { return _move; }

private:
    void OnCreate() override { _rest = Node(); }
    void OnEnable() override { _time = 0; }
    void Animate() override;

    /// Seconds for one swing out and back, and how far it goes.
    float _period = 1;
    Vec2 _move{0};
    float _grow = 0;
    float _tilt = 0;
    /// Degrees a second.
    float _spin = 0;

    Placement _rest;
    float _time = 0;
};

}  // namespace Engine
