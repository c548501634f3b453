#pragma once

#include <filesystem>

namespace Platform {

/// Where saves and logs go: ELEVEN_AGES_DATA, or else eleven-ages in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();
/// ELEVEN_AGES_CLOUD; empty when it is not set.
std::filesystem::path CloudFileFromEnvironment();

}  // namespace Platform
