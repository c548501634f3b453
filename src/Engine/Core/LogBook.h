#pragma once

#include "Engine/Core/RollingFile.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Clock;

enum class LogLevel { info, warning, error, exception };

/// The log of one run: a file for people, and the messages of each level for tests and the driver.
class LogBook {
public:
    /// With an empty path nothing is written to disk.
    LogBook(const std::filesystem::path& file, const Clock& clock);

    void Write(LogLevel level, std::string_view message);
    /// The first thousand messages of that level since they were last taken.
    const std::vector<std::string>& Messages(LogLevel level) const { return _messages[static_cast<int>(level)]; }
    std::vector<std::string> Take(LogLevel level) { return std::exchange(_messages[static_cast<int>(level)], {}); }

private:
    const Clock& _clock;
    std::optional<RollingFile> _file;
    std::array<std::vector<std::string>, 4> _messages;
};

}  // namespace Engine
