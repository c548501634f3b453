/*
 * Carries out the waiting between coroutines. A flow that awaits another parks its handle in
 * Suspend and joins the other's waiters; Finish on the awaited flow records the outcome and
 * resumes them. A flow that was stopped or has lost its owner is destroyed at its wait instead,
 * which finishes it with OperationCancelled and so wakes its own waiters in turn.
 */
#include "Engine/Async/Task.h"

#include "Engine/Application.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Log.h"

#include <utility>

namespace Engine {
namespace Detail {

Flow::~Flow() {
    ReportFailure();
}

void Flow::Finish(std::exception_ptr error) {
    if (std::exchange(_done, true)) {
        return;
    }
    _error = std::move(error);
    // The list is emptied before the loop, since a resumed waiter runs its own code inside this
    // call.
    for (const auto& waiter : std::exchange(_waiters, {})) {
        waiter->Resume();
    }
    if (_forgotten) {
        ReportFailure();
    }
}

bool Flow::Suspend(std::coroutine_handle<> coroutine, Flow& awaited) {
    if (awaited._done && !MustEnd()) {
        return false;
    }
    // Stop destroys the frame, and with it the promise's hold on this flow, so self keeps the flow
    // alive until the return.
    const auto self = shared_from_this();
    _suspended = coroutine;
    if (MustEnd()) {
        Stop();
        return true;
    }
    awaited._waiters.push_back(self);
    if (!std::exchange(_tracked, true)) {
        App().Scheduler().Track(self);
    }
    return true;
}

void Flow::Resume() {
    if (MustEnd()) {
        Stop();
    } else if (_suspended) {
        std::exchange(_suspended, nullptr).resume();
    }
}

void Flow::Stop() {
    _stopped = true;
    if (_suspended) {
        // Clearing the handle first keeps a Stop from a local's destructor from destroying the
        // frame twice.
        std::exchange(_suspended, nullptr).destroy();
        Finish(std::make_exception_ptr(OperationCancelled{}));
    }
}

void Flow::RethrowFailure() {
    if (!_done) {
        throw std::logic_error("Asked for the result of a task that is still running.");
    }
    _observed = true;
    if (_error) {
        std::rethrow_exception(_error);
    }
}

void Flow::Forget() {
    _forgotten = true;
    ReportFailure();
}

void Flow::ReportFailure() {
    // Marking the failure as observed limits it to one report, and RethrowFailure sets the same
    // flag.
    if (_error && !std::exchange(_observed, true)) {
        Log::Exception(_error);
    }
}

}  // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

}  // namespace Engine
