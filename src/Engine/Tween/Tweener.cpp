/*
 * Steps the registered tweens by index and sweeps out the inactive ones after each pass.
 */
#include "Engine/Tween/Tweener.h"

#include "Engine/Core/Log.h"

namespace Engine {

void Tweener::Remove(const Tween& tween) {
    for (Tween& running : _tweens) {
        if (running._state == tween._state) {
            // Blanked rather than erased, so indices stay put if a callback builds a sequence
            // during Step; the sweep drops it later.
            running = {};
        }
    }
}

void Tweener::Step(float seconds) {
    for (std::size_t i = 0, count = seconds > 0 ? _tweens.size() : 0; i < count; ++i) {
        // A copy, because a callback may add a tween and make the vector reallocate.
        const Tween tween = _tweens[i];
        try {
            if (tween.IsActive()) {
                tween.Step(seconds);
            }
        } catch (...) {
            tween.Kill();
            Log::Exception(std::current_exception());
        }
    }
    std::erase_if(_tweens, [](const Tween& tween) { return !tween.IsActive(); });
}

void Tweener::KillAll(const Object& target) {
    for (const Tween& tween : _tweens) {
        tween.KillFor(target.Life());
    }
}

}  // namespace Engine
