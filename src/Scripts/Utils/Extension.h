#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <functional>

/// Delayed calls on behalf of a component. A delay is called off when the component's object is deactivated or
/// destroyed, and never starts on an inactive one, so the callback may capture the component. Stop the returned task to
/// call it off sooner, or Forget it.
namespace Extension {

using Callback = std::function<void()>;

/// After `time` seconds of game time.
Engine::Task<> StartDelayMethod(Engine::Component& component, float time, Callback callback);
Engine::Task<> StartDelayMethodByFrame(Engine::Component& component, int frameCount, Callback callback);
Engine::Task<> StartDelayMethodRealTime(Engine::Component& component, float time, Callback callback);

/// The routines behind them, for Component::StartRoutine.
Engine::Task<> Delay(float time, Callback callback);
Engine::Task<> DelayByFrame(int frameCount, Callback callback);
Engine::Task<> DelayRealTime(float time, Callback callback);

}  // namespace Extension
