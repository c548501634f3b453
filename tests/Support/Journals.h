#pragma once

#include "Support/TempFolder.h"

#include <string>
#include <vector>

namespace Testing {

struct JournalLine {
    std::string Kind;
    std::string Name;
    /// As one line of JSON.
    std::string Values;
};

/// The lines of analytics.jsonl or attribution.jsonl, oldest first; with a kind, only those of that kind.
std::vector<JournalLine> ReadJournal(const TempFolder& data, const char* file, std::string_view kind = "");
std::vector<std::string> NamesOf(const std::vector<JournalLine>& lines);

}  // namespace Testing
