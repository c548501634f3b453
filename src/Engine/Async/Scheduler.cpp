#include "Engine/Async/Scheduler.h"

#include "Engine/Core/Clock.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {
// Sixty frames of 1/60 s make a second, whichever way the sum was rounded.
constexpr double TOLERANCE = 1e-5;
}  // namespace

Task<> Scheduler::Wait(Duration duration, CancellationToken token) {
    _waits.push_back({_clock.FrameCount() + std::max(duration.Frames, 1),
                      _clock.GameTime() + duration.GameSeconds - TOLERANCE,
                      _clock.RealTime() + duration.RealSeconds - TOLERANCE,
                      std::move(token),
                      {}});
    return _waits.back().Source.GetTask();
}

void Scheduler::ResumeDue() {
    // Resumed flows append new waits, so the list is walked by index and closed up as it goes.
    const std::size_t count = _waits.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Waiting& wait = _waits[i];
        const bool due = _clock.FrameCount() >= wait.Frame && _clock.GameTime() >= wait.GameTime &&
                         _clock.RealTime() >= wait.RealTime;
        if (wait.Token.IsCancelled()) {
            wait.Source.Cancel();
        } else if (due) {
            wait.Source.SetResult();
        } else if (kept++ != i) {
            _waits[kept - 1] = std::move(wait);
        }
    }
    _waits.erase(_waits.begin() + static_cast<std::ptrdiff_t>(kept),
                 _waits.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scheduler::EndOrphans() {
    // Ending one flow resumes others, which may destroy the owner of a flow that was looked at already.
    for (bool ended = true; std::exchange(ended, false);) {
        for (std::size_t i = 0; i < _flows.size(); ++i) {
            if (!_flows[i]->IsDone() && _flows[i]->MustEnd()) {
                const auto flow = _flows[i];
                flow->Stop();
                ended |= flow->IsDone();
            }
        }
    }
    std::erase_if(_flows, [](const auto& flow) { return flow->IsDone(); });
}

void Scheduler::StopAll() {
    while (!_flows.empty()) {
        const auto flows = std::exchange(_flows, {});
        // All are marked first, so that ending one does not run the rest of another that awaits it.
        for (const auto& flow : flows) {
            flow->RequestStop();
        }
        for (const auto& flow : flows) {
            flow->Stop();
        }
    }
    _waits.clear();
}

}  // namespace Engine
