/*
 * Builds delayed callbacks from coroutines in two layers. The plain delays pair an engine wait
 * with the callback in one shared coroutine, and the Start variants pass the resulting task to the
 * component's StartRoutine.
 */
#include "Scripts/Utils/Extension.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"

namespace Extension {

using Engine::Component;
using Engine::Task;

namespace {

// Takes both parameters by value so that the coroutine owns them while it is suspended. Calling an
// empty std::function would throw, so an empty callback is logged instead.
Task<> CallAfter(Task<> wait, Callback callback) {
    co_await wait;
    if (callback) {
        callback();
    } else {
        Engine::Log::Info("Call back is destroyed");
    }
}

}  // namespace

Task<> StartDelayMethod(Component& component, float time, Callback callback) {
    return component.StartRoutine(Delay(time, std::move(callback)));
}

Task<> StartDelayMethodByFrame(Component& component, int frameCount, Callback callback) {
    return component.StartRoutine(DelayByFrame(frameCount, std::move(callback)));
}

Task<> StartDelayMethodRealTime(Component& component, float time, Callback callback) {
    return component.StartRoutine(DelayRealTime(time, std::move(callback)));
}

Task<> Delay(float time, Callback callback) {
    return CallAfter(Engine::Delay(time), std::move(callback));
}

Task<> DelayByFrame(int frameCount, Callback callback) {
    return CallAfter(Engine::DelayFrames(frameCount), std::move(callback));
}

Task<> DelayRealTime(float time, Callback callback) {
    return CallAfter(Engine::DelayRealTime(time), std::move(callback));
}

}  // namespace Extension
