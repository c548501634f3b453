#pragma once

#include "Scripts/Localize/LocalizeConstant.h"

#include <fmt/format.h>

#include <locale>
#include <string>
#include <string_view>
#include <vector>

/// Turns a key into its text in the player's language. A key that no table has reads as "#" and the key, so that it is
/// noticed on the screen. The engine's StringTables hold the tables, and read them anew when the language changes.
namespace LocalizeService {

/// The text as it stands in its table.
std::string GetLocalizedString(std::string_view localizeKey);

/// The text with "{0}", "{1}" and so on filled in. Throws fmt::format_error when it asks for more than it is given.
std::string GetLocalizedStringFromTable(std::string_view localizeKey, const std::locale& formatProvider,
                                        fmt::format_args args);

/// The same for any texts and numbers.
template <class... Args>
std::string GetLocalizedString(std::string_view localizeKey, const Args&... args) {
    return GetLocalizedStringFromTable(localizeKey, std::locale::classic(), fmt::make_format_args(args...));
}

/// The same for a list that is put together at run time.
std::string GetLocalizedString(std::string_view localizeKey, const std::vector<std::string>& args);
std::string GetLocalizedString(std::string_view localizeKey, const std::locale& formatProvider,
                               const std::vector<std::string>& args);

}  // namespace LocalizeService
