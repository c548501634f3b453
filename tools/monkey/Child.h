#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

namespace Monkey {

/// Work in a process of its own, so that a crash, a leak or a hang fails that work alone. The parent must never have
/// run the game, whose libraries start threads.
class Child {
public:
    /// The work gives the exit status. What it throws is printed, and counts as failure.
    Child(std::chrono::seconds timeLimit, const std::function<int()>& work);

    /// The exit status, or none when a signal ended the process, which is then printed.
    std::optional<int> Join() const;
    /// Ends it at once with SIGKILL. False when it had ended already.
    bool Kill() const;

private:
    pid_t _id;
};

}  // namespace Monkey
