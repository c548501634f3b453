/*
 * Turns each kind of delay into a Scheduler wait by naming one field of Duration. The rest keep
 * their defaults, so a wait in seconds also carries Frames = 1.
 */
#include "Engine/Async/Waits.h"

#include "Engine/Application.h"
#include "Engine/Async/Scheduler.h"

namespace Engine {

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    return App().Scheduler().Wait({.Frames = frames}, std::move(token));
}

Task<> Delay(float seconds, CancellationToken token) {
    return App().Scheduler().Wait({.GameSeconds = seconds}, std::move(token));
}

Task<> DelayRealTime(float seconds, CancellationToken token) {
    return App().Scheduler().Wait({.RealSeconds = seconds}, std::move(token));
}

}  // namespace Engine
