#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Engine {

/// A text file that only grows, up to a limit; it then becomes "<name>.1" and a new one starts. A line that cannot be
/// written is lost without a word, since there is nowhere left to complain.
class RollingFile {
public:
    explicit RollingFile(std::filesystem::path path, std::uintmax_t limit = 1 << 20);
    void AppendLine(std::string_view line);

private:
    std::filesystem::path _path;
    std::uintmax_t _limit;
};

}  // namespace Engine
