#pragma once

#include "Engine/Tween/Tween.h"

#include <vector>

namespace Engine {

/// Steps all running tweens, oldest first. One that is made during a step waits for the next frame.
class Tweener {
public:
    void Add(Tween tween) { _tweens.push_back(std::move(tween)); }
    /// Leaves the stepping of a tween to its sequence.
    void Remove(const Tween& tween);
    void Step(float seconds);
    void KillAll(const Object& target);
    void KillAll() { _tweens.clear(); }

private:
    std::vector<Tween> _tweens;
};

}  // namespace Engine
