/*
 * Animates the scale, opacity and rotation of missile pictures frame by frame. Both components
 * start afresh when enabled, so a reused object shows nothing of its last flight.
 */
#include "Scripts/Character/MissileLooks.h"

#include "Engine/Application.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace Character {

void Burst::Bind(Engine::Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("fromScale", fromScale);
    fields.Add("toScale", toScale);
}

void Burst::OnCreate() {
    _picture = Node().GetComponent<Engine::Drawable>();
}

void Burst::OnEnable() {
    _time = 0;
    Show();
}

void Burst::Animate() {
    _time += Engine::App().Time().DeltaTime();
    Show();
}

void Burst::Show() {
    // A duration of zero skips the division and shows the end at once. Halfway, t is 0.5: the
    // default scales give 1.025, three quarters of the way, and the opacity is still 0.875.
    const float t = _time < duration ? _time / duration : 1;
    Node().Scale = Engine::Vec2{glm::mix(fromScale, toScale, t * (2 - t))};
    _picture->Color.A = 1 - t * t * t;
}

void TurnInFlight::Bind(Engine::Fields& fields) {
    fields.Add("spin", spin);
}

void TurnInFlight::Animate() {
    const Engine::Vec2 position = Node().WorldPosition();
    if (spin != 0) {
        // A spin takes precedence over the direction of flight. Without one, the first frame and
        // any frame without movement keep the rotation; a step of (0, 1) gives 90 degrees.
        Node().Rotation += spin * Engine::App().Time().DeltaTime();
    } else if (_lastPosition && position != *_lastPosition) {
        const Engine::Vec2 step = position - *_lastPosition;
        Node().Rotation = glm::degrees(std::atan2(step.y, step.x));
    }
    _lastPosition = position;
}

}  // namespace Character
