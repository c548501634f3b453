/*
 * Carries out timed changes. Copies of a Tween share one State, and the constructor registers a
 * copy with the application's Tweener, which calls Step with the frame's seconds. The first Step
 * past the delay runs the starter to capture the start value; later ones only apply the eased
 * fraction. A sequence is a tween of zero duration that hands its time on to its steps in order.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Application.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweener.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"

#include <algorithm>
#include <numbers>

namespace Engine {
namespace {

// Absorbs rounding in the summed frame times, so that a tween a hair short of its end does not
// need another frame.
constexpr float TOLERANCE = 1e-5f;

float Eased(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    // Gives 0 at 0 and 1 at 1 but dips below 0 between: about -0.088 at 0.5. Mirrored for
    // out_back, that is 1.088, so applied values can pass their target.
    const auto backIn = [](float x, float overshoot) { return x * x * ((overshoot + 1) * x - overshoot); };
    switch (ease) {
    case Ease::linear: break;
    case Ease::in_quad: return t * t;
    case Ease::out_quad: return t * (2 - t);
    case Ease::in_out_sine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::out_back: return 1 - backIn(1 - t, OVERSHOOT);
    case Ease::in_out_back:
        return t < 0.5f ? backIn(2 * t, OVERSHOOT * 1.525f) / 2 : 1 - backIn(2 - 2 * t, OVERSHOOT * 1.525f) / 2;
    }
    return t;
}

/// Tweens a plain member of `target`.
template <class T>
Tween Towards(const Object& target, T& value, T to, float seconds) {
    // The outer lambda copies the start value when the tween begins, not when it is made. The
    // reference stays valid only because `value` lives inside `target`, whose end stops the tween.
    return {target, seconds,
            [&value, to] { return [&value, from = value, to](float t) { value = glm::mix(from, to, t); }; }};
}

}  // namespace

struct Tween::State {
    Lifeline Target;
    float Duration = 0;
    Starter Start;
    std::function<void(float)> Apply;
    std::vector<Tween> Steps;
    Engine::Ease Ease = Ease::out_quad;
    /// Negative during the delay.
    float Elapsed = 0;
    bool Over = false;
    Event<> Updated;
    Event<> Completed;
};

Tween::Tween(const Object& target, float seconds, Starter starter) : _state(std::make_shared<State>()) {
    _state->Target = target.Life();
    _state->Duration = seconds > 0 ? seconds : 0;
    _state->Start = std::move(starter);
    App().Tweener().Add(*this);
}

Tween Tween::Sequence(const Object& target, std::vector<Tween> steps) {
    for (const Tween& step : steps) {
        // Each step registered itself when it was made; left there, it would run at once, beside
        // the sequence.
        App().Tweener().Remove(step);
    }
    Tween sequence(target, 0, [] { return [](float) {}; });
    sequence._state->Steps = std::move(steps);
    return sequence;
}

bool Tween::IsActive() const {
    return _state && !_state->Over && _state->Target.IsAlive();
}

void Tween::Kill() const {
    if (_state) {
        _state->Over = true;
        for (const Tween& step : _state->Steps) {
            step.Kill();
        }
    }
}

Tween Tween::SetEase(Ease ease) const {
    _state->Ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Overwrites the elapsed time, so it belongs before the first step. After a delay of 0.5, a
    // frame of 0.2 leaves -0.3.
    _state->Elapsed = -seconds;
    return *this;
}

Event<>& Tween::Updated() const {
    return _state->Updated;
}

Event<>& Tween::Completed() const {
    return _state->Completed;
}

void Tween::KillFor(const Lifeline& target) const {
    if (!IsActive()) {
        return;
    }
    if (_state->Target == target) {
        Kill();
    }
    // A sequence on another target goes on; its Step passes over the steps killed here.
    for (const Tween& step : _state->Steps) {
        step.KillFor(target);
    }
}

float Tween::Step(float seconds) const {
    State& state = *_state;
    state.Elapsed += seconds;
    if (state.Elapsed < 0) {
        return 0;
    }
    if (!state.Apply) {
        // Starting this late lets a step in a sequence begin from where the one before it left the
        // value.
        state.Apply = state.Start();
    }
    bool finished = state.Elapsed >= state.Duration - TOLERANCE;
    // A tween of 0.3 s that reaches 0.35 leaves 0.05 for the next step. The upper bound matters to
    // a sequence: its duration is 0 while Elapsed keeps growing, so without it the steps would get
    // the whole time since the start again in each frame.
    float spare = finished ? std::clamp(state.Elapsed - state.Duration, 0.0f, seconds) : 0;
    // The end is applied as exactly 1, which also avoids dividing by a duration of 0.
    state.Apply(finished ? 1 : Eased(state.Ease, state.Elapsed / state.Duration));
    for (const Tween& step : state.Steps) {
        // Time passes down the list until a step is still running, which clears `finished` and
        // holds back those after it. IsActive is asked again because a callback may have killed
        // the sequence or ended its target.
        if (finished && IsActive() && step.IsActive()) {
            spare = step.Step(spare);
            finished = !step.IsActive();
        }
    }
    state.Updated.Invoke();
    if (finished && IsActive()) {
        // Set before the event, so listeners already find the tween inactive.
        state.Over = true;
        state.Completed.Invoke();
    }
    return spare;
}

namespace Tweens {

Tween Move(SceneObject& object, Vec2 to, float seconds) {
    return Jump(object, to, 0, 1, seconds);
}

Tween Jump(SceneObject& object, Vec2 to, float height, int jumps, float seconds) {
    return {object, seconds, [=, &object] {
                return [=, &object, from = object.WorldPosition()](float t) {
                    // Each jump runs `arc` from 0 to 1, and 4 * arc * (1 - arc) peaks at 1
                    // halfway. With two jumps, t = 0.25 gives arc 0.5 and full height; t = 1 gives
                    // 0, a landing on `to`.
                    const float arc = glm::fract(t * static_cast<float>(jumps));
                    object.SetWorldPosition(glm::mix(from, to, t) + Vec2{0, 4 * height * arc * (1 - arc)});
                };
            }};
}

Tween Position(SceneObject& object, Vec2 to, float seconds) {
    return Towards(object, object.Position, to, seconds);
}

Tween PositionY(SceneObject& object, float to, float seconds) {
    return Towards(object, object.Position.y, to, seconds);
}

Tween Scale(SceneObject& object, Vec2 to, float seconds) {
    return Towards(object, object.Scale, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec2{to}, seconds);
}

Tween Tint(Drawable& drawable, Color to, float seconds) {
    return {drawable, seconds, [&drawable, to] {
                return [&drawable, from = drawable.Color, to](float t) { drawable.Color = Color::Lerp(from, to, t); };
            }};
}

Tween Fade(Drawable& drawable, float alpha, float seconds) {
    return Towards(drawable, drawable.Color.A, alpha, seconds);
}

Tween Fill(Image& image, float to, float seconds) {
    return Towards(image, image.FillAmount, to, seconds);
}

Tween Scroll(ScrollView& view, int axis, float to, float seconds) {
    return {view, seconds, [=, &view] {
                return [=, &view, from = view.NormalizedPosition(axis)](float t) {
                    view.SetNormalizedPosition(axis, glm::mix(from, to, t));
                };
            }};
}

Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> apply) {
    return {target, seconds, [=, apply = std::move(apply)] { return [=](float t) { apply(glm::mix(from, to, t)); }; }};
}

void KillAll(const Object& target) {
    App().Tweener().KillAll(target);
}

}  // namespace Tweens
}  // namespace Engine
