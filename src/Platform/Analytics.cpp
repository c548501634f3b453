/*
 * Writes events, user properties and user ids to a journal, and notes the user in the log for
 * crash reports.
 */
#include "Platform/Analytics.h"

#include "Engine/Core/Log.h"

namespace Platform {

void Analytics::LogEvent(std::string_view name, const ValueMap& parameters) {
    _journal.Write("event", name, parameters);
}

void Analytics::SetUserProperty(std::string_view name, const std::string& value) {
    // An existing entry is left alone here, so it still holds the old value for the comparison
    // below.
    const auto [known, added] = _userProperties.try_emplace(std::string{name}, value);
    if (added || known->second != value) {
        known->second = value;
        _journal.Write("user_property", name, {{"value", value}});
    }
}

void Analytics::SetUserId(const std::string& userId) {
    _journal.Write("user_id", userId);
}

void CrashReports::SetUserId(const std::string& userId) {
    Engine::Log::Info("[CRASH REPORTS] User = " + userId);
}

}  // namespace Platform
