#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

/// The outcome of a task, and the coroutine behind it when there is one.
class Flow : public std::enable_shared_from_this<Flow> {
public:
    Flow() = default;
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;
    ~Flow();

    bool IsDone() const { return _done; }
    void SetOwner(const Object& owner) { _owner = owner.Life(); }
    bool MustEnd() const { return _stopped || (_owner && !_owner->IsAlive()); }

    /// Records the outcome, unless there is one, and resumes the flows that wait for it.
    void Finish(std::exception_ptr error);
    /// Lets this flow wait for `awaited`. False when it can go straight on.
    bool Suspend(std::coroutine_handle<> coroutine, Flow& awaited);
    void RethrowFailure();
    void Forget();
    void Stop();
    /// Stops the flow at its next wake-up rather than now.
    void RequestStop() { _stopped = true; }

private:
    void Resume();
    void ReportFailure();

    std::coroutine_handle<> _suspended;
    std::optional<Lifeline> _owner;
    std::vector<std::shared_ptr<Flow>> _waiters;
    std::exception_ptr _error;
    bool _done = false;
    bool _stopped = false;
    bool _observed = false;
    bool _forgotten = false;
    bool _tracked = false;
};

template <class T>
struct ValueFlow : Flow {
    std::optional<T> Value;
};

template <>
struct ValueFlow<void> : Flow {};

template <class T>
struct PromiseBase {
    std::shared_ptr<ValueFlow<T>> State = std::make_shared<ValueFlow<T>>();
    void return_value(T value) { State->Value.emplace(std::move(value)); }
};

template <>
struct PromiseBase<void> {
    std::shared_ptr<ValueFlow<void>> State = std::make_shared<ValueFlow<void>>();
    void return_void() {}
};

template <class T>
struct Promise : PromiseBase<T> {
    Promise() = default;

    // A member coroutine's first argument is the object itself.
    template <class Self, class... Args>
        requires std::is_base_of_v<Object, Self>
    explicit Promise(Self& self, Args&...) {
        this->State->SetOwner(self);
    }

    // The frame goes first, so that those who wait find its locals already cleaned up.
    struct Finisher {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
            const auto state = coroutine.promise().State;
            const auto error = coroutine.promise().Error;
            coroutine.destroy();
            state->Finish(error);
        }
        void await_resume() noexcept {}
    };

    Task<T> get_return_object() { return Task<T>{this->State}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    Finisher final_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    std::exception_ptr Error;
};

}  // namespace Detail

/// The result of a flow: a coroutine that starts at once, and does not suspend for what is already complete. A Task is
/// a handle: it can be copied, awaited by several flows, or dropped without stopping anything. A failure that nobody
/// awaited is logged.
///
/// A flow that is a member of an Object ends silently at its wait once that object is destroyed; whoever awaits it gets
/// OperationCancelled. Take parameters by value, and never write a flow as a capturing lambda.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    /// A Task<> that is already complete.
    Task()
        requires std::is_void_v<T>
    = default;
    explicit Task(std::shared_ptr<Detail::ValueFlow<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }

    /// Lets the flow run on by itself.
    void Forget() const {
        if (_state) {
            _state->Forget();
        }
    }

    /// Ends the flow at the wait that it is in, or at its next one when it is running.
    void Stop() const {
        if (const auto state = _state) {
            state->Stop();
        }
    }

    /// The value of a task that is done; throws its failure instead when it has one.
    T Result() const {
        if (_state) {
            _state->RethrowFailure();
        }
        if constexpr (!std::is_void_v<T>) {
            return *_state->Value;
        }
    }

    bool await_ready() const noexcept { return !_state; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
        return coroutine.promise().State->Suspend(coroutine, *_state);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::ValueFlow<T>> _state;
};

/// A task that is completed by hand, for turning a callback into something to await. The first outcome stands, and
/// resumes the waiting flows inside the call. Copies share the task.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>{_state}; }

    template <class... Value>
    void SetResult(Value&&... value) const {
        const auto state = _state;
        if constexpr (!std::is_void_v<T>) {
            if (!state->IsDone()) {
                state->Value.emplace(std::forward<Value>(value)...);
            }
        }
        state->Finish(nullptr);
    }

    void SetException(std::exception_ptr error) const {
        std::shared_ptr {
            _state
        } -> Finish(std::move(error));
    }
    void Cancel() const { SetException(std::make_exception_ptr(OperationCancelled{})); }

private:
    std::shared_ptr<Detail::ValueFlow<T>> _state = std::make_shared<Detail::ValueFlow<T>>();
};

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

/// Completes when all tasks have, and then fails with the first of their failures.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace Engine
