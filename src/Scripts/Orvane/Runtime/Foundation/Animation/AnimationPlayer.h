#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Orvane/Runtime/Foundation/Animation/IAnimation.h"
#include "Scripts/Orvane/Runtime/Foundation/Link.h"

#include <functional>
#include <optional>

namespace Orvane {

/// Keeps the time of one animation, and stops by itself at its end.
class AnimationPlayer final : public IUpdatable {
public:
    /// Stops and shows the first frame of `animation`.
    void Initialize(Link<IAnimation> animation);
    void Play() { _isPlaying = true; }
    void Stop() { _isPlaying = false; }
    void Reset() { SetTime(0); }
    void Update(float deltaTime) override;
    /// The time is clamped to the animation's length.
    void SetTime(float time);

    const Link<IAnimation>& Animation() const { return _animation; }
    bool IsPlaying() const { return _isPlaying; }
    float Time() const { return _time; }
    bool IsFinished() const { return _time >= _animation->Duration(); }

private:
    Link<IAnimation> _animation;
    bool _isPlaying = false;
    float _time = 0;
};

/// Is told the fraction of an animation that has played.
using ProgressReporter = std::function<void(float)>;

namespace AnimationExtensions {

/// Plays an animation to its end in real time, so also while the game is paused. It ends early once `subject`, the
/// thing that it moves, is destroyed.
Engine::Task<> PlayAsync(Link<IAnimation> animation, ProgressReporter progress = {},
                         std::optional<Engine::Lifeline> subject = {});

}  // namespace AnimationExtensions
}  // namespace Orvane
