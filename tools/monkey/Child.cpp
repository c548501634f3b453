/*
 * Forks, runs the given work in the child under an alarm, and leaves the parent to wait with Join
 * or to end it with Kill. Either call reaps the process, so one object takes only one of them,
 * once.
 */
#include "monkey/Child.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <system_error>

namespace Monkey {

Child::Child(std::chrono::seconds timeLimit, const std::function<int()>& work) : _id(fork()) {
    if (_id < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    }
    if (_id > 0) {
        return;
    }
    // Only the child comes this far. SIGALRM ends it if the time runs out, which Join reports as a
    // hang.
    alarm(timeLimit.count());
    int status = EXIT_FAILURE;
    try {
        status = work();
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
    // The sanitizers count leaks here.
    std::exit(status);
}

std::optional<int> Child::Join() const {
    int status = 0;
    waitpid(_id, &status, 0);
    if (WIFSIGNALED(status)) {
        fmt::print("{}\n", WTERMSIG(status) == SIGALRM ? "the game hangs" : strsignal(WTERMSIG(status)));
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

bool Child::Kill() const {
    kill(_id, SIGKILL);
    int status = 0;
    waitpid(_id, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace Monkey
