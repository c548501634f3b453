/*
 * Resolves folders from environment variables; candidates for the data folder are tried in order,
 * and finding none is an error.
 */
#include "Platform/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Platform {
namespace {

// An unset variable and an empty one both give an empty path.
std::filesystem::path PathFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (auto chosen = PathFrom("ELEVEN_AGES_DATA"); !chosen.empty()) {
        return chosen;
    }
    // A relative path is passed over, as an empty one is, and HOME decides.
    if (const auto data = PathFrom("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "eleven-ages";
    }
    if (const auto home = PathFrom("HOME"); !home.empty()) {
        return home / ".local/share/eleven-ages";
    }
    throw std::runtime_error("There is no folder for saved games; set ELEVEN_AGES_DATA.");
}

std::filesystem::path CloudFileFromEnvironment() {
    return PathFrom("ELEVEN_AGES_CLOUD");
}

}  // namespace Platform
