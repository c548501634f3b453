#pragma once

#include <utility>

namespace Engine {

/// Runs an action when its scope is left, however that happens. In a coroutine this includes the flow being ended at
/// a wait because its owner is gone, so the action must test the Refs that it follows.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

}  // namespace Engine
