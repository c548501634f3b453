#pragma once

#include <filesystem>
#include <string>

namespace Monkey {

/// What the game can be killed in the middle of: "evolve", the tap on Evolve in a late game, or "cloud", taking the
/// cloud's game on a second device.
struct Action {
    std::string Name;
    /// The kills come at random moments in this many microseconds after the tap.
    int Window = 5000;
    /// Every sync of the data folder takes 40 ms, so that kills come in the middle of commits.
    bool IsOnSlowDisk = false;
};

/// Kills the game `count` times, each soon after the same tap from the same save. After each, a start must find every
/// collection as it was before the tap or as the tap left it, all of them alike. Prints the counts and gives the
/// number of failures. `folder` is the monkey's own, in TMPDIR.
int KillInAction(const Action& action, int count, int seed, const std::filesystem::path& folder);

}  // namespace Monkey
