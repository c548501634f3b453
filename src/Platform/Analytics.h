#pragma once

#include "Platform/Journal.h"

#include <map>
#include <string>

namespace Platform {

/// Takes events and facts about the player, and writes them to analytics.jsonl.
class Analytics {
public:
    void LogEvent(std::string_view name, const ValueMap& parameters = {});
    /// A property is written when its value differs from the one that it had in this run.
    void SetUserProperty(std::string_view name, const std::string& value);
    void SetUserId(const std::string& userId);

private:
    Journal _journal{"analytics.jsonl"};
    std::map<std::string, std::string> _userProperties;
};

/// The game's log doubles as its crash report.
namespace CrashReports {
/// Says whose run the rest of the log belongs to.
void SetUserId(const std::string& userId);
}  // namespace CrashReports

}  // namespace Platform
