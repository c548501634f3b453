/*
 * Stamps each event with the application's UTC clock and appends it as one line; the values nest
 * under their own key, so they cannot replace kind or name.
 */
#include "Platform/Journal.h"

#include "Engine/Application.h"

namespace Platform {

Journal::Journal(std::string_view fileName) : _file(Engine::App().DataFolder() / fileName) {}

void Journal::Write(std::string_view kind, std::string_view name, const ValueMap& values) {
    const ValueMap line{{"time", Engine::FormatDateTime(Engine::App().Time().UtcNow())},
                        {"kind", std::string{kind}},
                        {"name", std::string{name}},
                        {"values", values}};
    _file.AppendLine(line.ToJsonLine());
}

}  // namespace Platform
