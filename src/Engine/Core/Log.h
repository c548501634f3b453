#pragma once

#include <exception>
#include <string_view>

/// Writes to the running application's log, or to the standard error stream when there is none.
namespace Engine::Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// Logs an exception that escaped. A cancellation is no failure and is ignored.
void Exception(const std::exception_ptr& error);

/// Runs `action` and logs what it throws.
template <class Action>
void Guard(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Exception(std::current_exception());
    }
}

}  // namespace Engine::Log
