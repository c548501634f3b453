/*
 * Advances an animation by frame time and clamps it to its length. PlayAsync drives a pooled
 * player frame by frame until it is finished or its subject is gone.
 */
#include "Scripts/Orvane/Runtime/Foundation/Animation/AnimationPlayer.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Scripts/Orvane/Runtime/Foundation/Collections/Pool.h"

#include <algorithm>

namespace Orvane {

void AnimationPlayer::Initialize(Link<IAnimation> animation) {
    _animation = std::move(animation);
    // Runs after the new animation is set, because Reset reads its duration; it also clears the
    // time left from a previous use.
    Stop();
    Reset();
}

void AnimationPlayer::Update(float deltaTime) {
    if (_isPlaying) {
        SetTime(_time + deltaTime);
    }
}

void AnimationPlayer::SetTime(float time) {
    const float duration = _animation->Duration();
    const float clamped = std::max(0.0f, std::min(time, duration));
    _animation->SetTime(clamped);
    // With a duration of 0.3, a step from 0.25 by 0.1 is clamped to 0.3 and stops the player.
    if (clamped >= duration) {
        Stop();
    }
    _time = clamped;
}

Engine::Task<> AnimationExtensions::PlayAsync(Link<IAnimation> animation, ProgressReporter progress,
                                              std::optional<Engine::Lifeline> subject) {
    auto player = Pool<AnimationPlayer>::Shared().Rent();
    player->Initialize(animation);
    if (progress) {
        progress(0);
    }
    player->Play();
    while (!player->IsFinished()) {
        co_await Engine::NextFrame();
        // Checked after the wait and before Update, so the animation is not applied to a subject
        // destroyed in between.
        if (subject && !subject->IsAlive()) {
            break;
        }
        player->Update(Engine::App().Time().UnscaledDeltaTime());
        if (progress) {
            // An animation of zero length is finished at once and never gets here, so this does
            // not divide by zero.
            progress(player->Time() / animation->Duration());
        }
    }
    Pool<AnimationPlayer>::Shared().Return(std::move(player));
}

}  // namespace Orvane
