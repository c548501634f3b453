#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Orvane/Runtime/Core/Shared/Args.h"

namespace Orvane {

/// The moments in the life of a window on a stack: a screen or a modal. The transition waits for each task. A window
/// enters by a push when it is opened and exits by a push when it is covered; it enters by a pop when it is uncovered
/// and exits by a pop when it is closed.
class IStackLifecycleEvent {
public:
    virtual ~IStackLifecycleEvent() = default;

    /// After every load, also from the pool, and whenever the window is brought to the front.
    virtual Engine::Task<> Initialize(Args) { return {}; }
    virtual Engine::Task<> WillPushEnter(Args) { return {}; }
    virtual void DidPushEnter(Args) {}
    virtual Engine::Task<> WillPushExit(Args) { return {}; }
    virtual void DidPushExit(Args) {}
    virtual Engine::Task<> WillPopEnter(Args) { return {}; }
    virtual void DidPopEnter(Args) {}
    virtual Engine::Task<> WillPopExit(Args) { return {}; }
    virtual void DidPopExit(Args) {}
    /// Before the container releases the window.
    virtual Engine::Task<> Cleanup() { return {}; }
};

}  // namespace Orvane
