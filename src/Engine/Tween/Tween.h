#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Drawable;
class Image;
class SceneObject;
class ScrollView;

enum class Ease { linear, in_quad, out_quad, in_out_sine, out_back, in_out_back };

/// A handle on a change that runs in game time. The tween runs whether or not the handle is kept, takes its start
/// value at its first step, eases out quadratically unless told otherwise, and ends silently with its target.
class Tween {
public:
    /// Called when the tween begins; returns what applies each eased fraction, from 0 to 1.
    using Starter = std::function<std::function<void(float)>()>;

    /// A tween that is over.
    Tween() = default;
    Tween(const Object& target, float seconds, Starter starter);

    bool IsActive() const;
    /// Stops the tween where it is, without completing it.
    void Kill() const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    /// `listener` is a member function of `owner` or any callable; it is not called once `owner` is gone.
    template <class Owner, class Listener>
    Tween OnUpdate(Owner* owner, Listener listener) const {
        Updated().Add(owner, std::move(listener));
        return *this;
    }

    template <class Owner, class Listener>
    Tween OnComplete(Owner* owner, Listener listener) const {
        Completed().Add(owner, std::move(listener));
        return *this;
    }

    /// Plays freshly made tweens one after another. Killing the sequence kills them all.
    static Tween Sequence(const Object& target, std::vector<Tween> steps);

private:
    friend class Tweener;
    struct State;

    Event<>& Updated() const;
    Event<>& Completed() const;
    /// Moves the tween on and returns the seconds that it did not need.
    float Step(float seconds) const;
    /// Kills the tween, or those of its steps, that have this target.
    void KillFor(const Lifeline& target) const;

    std::shared_ptr<State> _state;
};

namespace Tweens {

/// To a world position.
Tween Move(SceneObject& object, Vec2 to, float seconds);
/// To a world position, in `jumps` arcs that rise `height` above the straight line.
Tween Jump(SceneObject& object, Vec2 to, float height, int jumps, float seconds);
/// The object's Position: anchored in the UI, local in the world.
Tween Position(SceneObject& object, Vec2 to, float seconds);
Tween PositionY(SceneObject& object, float to, float seconds);
Tween Scale(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween Tint(Drawable& drawable, Color to, float seconds);
Tween Fade(Drawable& drawable, float alpha, float seconds);
Tween Fill(Image& image, float to, float seconds);
/// The normalised position on one axis: 0 horizontal, 1 vertical.
Tween Scroll(ScrollView& view, int axis, float to, float seconds);
/// Any number, handed to `apply` for as long as `target` lives.
Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> apply);
/// Kills every tween of that target.
void KillAll(const Object& target);

}  // namespace Tweens
}  // namespace Engine
