/*
 * Turns a journal of one JSON object per line into records that tests can compare, and picks out
 * their names.
 */
#include "Support/Journals.h"

#include "Engine/Core/Strings.h"
#include "Platform/Value.h"

#include <algorithm>

namespace Testing {

std::vector<JournalLine> ReadJournal(const TempFolder& data, const char* file, std::string_view kind) {
    std::vector<JournalLine> lines;
    const std::string text = data.Read(file);
    for (const std::string_view json : Engine::Split(text, "\n")) {
        const auto line = Platform::ValueMap::FromJson(json);
        // An empty kind takes every line; otherwise the match is exact.
        if (kind.empty() || line.At("kind").As<std::string>() == kind) {
            lines.push_back({line.At("kind").As<std::string>(), line.At("name").As<std::string>(),
                             line.At("values").As<Platform::ValueMap>().ToJsonLine()});
        }
    }
    return lines;
}

std::vector<std::string> NamesOf(const std::vector<JournalLine>& lines) {
    // The vector gets its full size first, because transform writes through begin() and does not
    // grow it.
    std::vector<std::string> names(lines.size());
    std::ranges::transform(lines, names.begin(), &JournalLine::Name);
    return names;
}

}  // namespace Testing
