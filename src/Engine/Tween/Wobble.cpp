/*
 * Sets its object's placement each frame from the stored rest placement and the elapsed time, so
 * rounding does not build up.
 */
#include "Engine/Tween/Wobble.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"

#include <numbers>

namespace Engine {

void Wobble::Bind(Fields& fields) {
    fields.Add("period", _period);
    fields.Add("move", _move);
    fields.Add("grow", _grow);
    fields.Add("tilt", _tilt);
    fields.Add("spin", _spin);
}

void Wobble::Animate() {
    _time += App().Time().UnscaledDeltaTime();
    // Rises from 0 to 1 at half the period and returns: with a period of 2, 0.5 s gives 0.5.
    const float swing = _period > 0 ? (1 - std::cos(2 * std::numbers::pi_v<float> * _time / _period)) / 2 : 0;
    Node().Position = _rest.Position + _move * swing;
    Node().Scale = _rest.Scale * (1 + _grow * swing);
    Node().Rotation = _rest.Rotation + _tilt * swing + _spin * _time;
}

}  // namespace Engine
