#pragma once

#include <filesystem>

namespace Engine {

/// The project's root, found from the running program, which lies in build/<preset>/.
inline std::filesystem::path ProjectFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

}  // namespace Engine
