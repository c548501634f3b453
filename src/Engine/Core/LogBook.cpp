/*
 * Keeps the first 1000 messages of each level in memory and, when given a file name, also appends
 * each message to that file with its UTC time.
 */
#include "Engine/Core/LogBook.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Names.h"

#include <fmt/format.h>

namespace Engine {
namespace {
constexpr std::size_t KEPT_MESSAGES = 1000;
}

LogBook::LogBook(const std::filesystem::path& file, const Clock& clock) : _clock(clock) {
    if (!file.empty()) {
        _file.emplace(file);
    }
}

void LogBook::Write(LogLevel level, std::string_view message) {
    // A full level drops later messages from memory, not earlier ones; the file still gets them.
    if (auto& kept = _messages[static_cast<int>(level)]; kept.size() < KEPT_MESSAGES) {
        kept.emplace_back(message);
    }
    if (_file) {
        _file->AppendLine(fmt::format("{} {}: {}", FormatDateTime(_clock.UtcNow()), EnumName(level), message));
    }
}

}  // namespace Engine
