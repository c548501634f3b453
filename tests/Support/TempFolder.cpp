/*
 * Ties a uniquely named folder on disk to the lifetime of an object.
 */
#include "Support/TempFolder.h"

#include "Engine/Assets/AssetStore.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "eleven-ages-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be a writable string.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make a temporary folder.");
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << content;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    // An absolute name replaces _path in the join, so full paths work too.
    return std::filesystem::exists(_path / name) ? Engine::ReadFile(_path / name) : "";
}

}  // namespace Testing
