#pragma once

#include "Engine/Async/Waits.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Clock;

/// Wakes waiting flows when their time has come, and ends those that have lost their owner.
class Scheduler {
public:
    struct Duration {
        int Frames = 1;
        float GameSeconds = 0;
        float RealSeconds = 0;
    };

    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    Task<> Wait(Duration duration, CancellationToken token);
    /// Keeps a suspended flow in sight, so that its frame is freed even if what it awaits never completes.
    void Track(std::shared_ptr<Detail::Flow> flow) { _flows.push_back(std::move(flow)); }

    void ResumeDue();
    void EndOrphans();
    void StopAll();

private:
    struct Waiting {
        std::int64_t Frame;
        double GameTime;
        double RealTime;
        CancellationToken Token;
        TaskSource<> Source;
    };

    const Clock& _clock;
    std::vector<Waiting> _waits;
    std::vector<std::shared_ptr<Detail::Flow>> _flows;
};

}  // namespace Engine
