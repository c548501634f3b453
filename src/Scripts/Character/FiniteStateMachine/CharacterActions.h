#pragma once

#include "Engine/Core/Math.h"

namespace Character {

/// An input that is on or off, with the history of its changes. Times are in seconds.
struct BoolAction {
    bool value = false;
    /// It has been switched on, or off, since the last Reset.
    bool Started = false;
    bool Canceled = false;
    float StartedElapsedTime = 0;
    float CanceledElapsedTime = 0;
    /// How long it has been on, or off, and how long it was before that.
    float ActiveTime = 0;
    float InactiveTime = 0;
    float LastActiveTime = 0;
    float LastInactiveTime = 0;

    void Reset() { value = Started = Canceled = false; }
    void Update(float dt);

private:
    bool previousValue = false;
    bool previousStarted = false;
    bool previousCanceled = false;
};

/// An input that is a direction.
struct Vector2Action {
    Engine::Vec2 value{0};

    void Reset() { value = {}; }
    bool Detected() const { return glm::dot(value, value) >= 1e-10f; }
    bool Right() const { return value.x > 0; }
    bool Left() const { return value.x < 0; }
    bool Up() const { return value.y > 0; }
    bool Down() const { return value.y < 0; }
};

/// An input that is an amount.
struct FloatAction {
    float value = 0;

    void Reset() { value = 0; }
};

/// What a unit's behaviour asks of its state machine.
struct CharacterActions {
    BoolAction attack;
    Vector2Action movement;

    void Reset();
    void Update(float dt) { attack.Update(dt); }
};

}  // namespace Character
