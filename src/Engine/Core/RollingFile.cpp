/*
 * Appends lines to a text file, opening it anew for each and first moving a full one aside.
 */
#include "Engine/Core/RollingFile.h"

#include <fstream>

namespace Engine {

RollingFile::RollingFile(std::filesystem::path path, std::uintmax_t limit) : _path(std::move(path)), _limit(limit) {}

void RollingFile::AppendLine(std::string_view line) {
    std::error_code error;
    const auto size = std::filesystem::file_size(_path, error);
    if (!error && size + line.size() >= _limit) {
        // Replaces an earlier ".1", so two files at most remain.
        std::filesystem::rename(_path, _path.string() + ".1", error);
    }
    std::ofstream(_path, std::ios::app) << line << '\n';
}

}  // namespace Engine
