#pragma once

#include "Engine/Async/Task.h"

#include <memory>

namespace Engine {

/// Lets a wait be called off. A default token never is.
class CancellationToken {
public:
    bool IsCancelled() const { return _cancelled && *_cancelled; }

private:
    friend class CancellationSource;
    std::shared_ptr<bool> _cancelled;
};

class CancellationSource {
public:
    CancellationSource() { _token._cancelled = std::make_shared<bool>(false); }
    const CancellationToken& Token() const { return _token; }
    /// The waits that hold the token throw OperationCancelled when they are next looked at.
    void Cancel() { *_token._cancelled = true; }

private:
    CancellationToken _token;
};

// Waits end after a frame's update hooks, in the order in which they began, and never in the frame that began them.
Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
/// Waits in game time, so never ends while the time scale is 0.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayRealTime(float seconds, CancellationToken token = {});

}  // namespace Engine
