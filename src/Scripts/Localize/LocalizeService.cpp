/*
 * Looks keys up in the engine's string tables on each call and returns the text as a new string,
 * formatted if arguments are given. The overloads with arguments all end in
 * GetLocalizedStringFromTable.
 */
#include "Scripts/Localize/LocalizeService.h"

#include "Engine/Application.h"
#include "Engine/Assets/StringTables.h"

#include <fmt/args.h>

namespace LocalizeService {

std::string GetLocalizedString(std::string_view localizeKey) {
    const std::string* text = Engine::App().Strings().Find(localizeKey);
    return text ? *text : fmt::format("#{}", localizeKey);
}

std::string GetLocalizedStringFromTable(std::string_view localizeKey, const std::locale& formatProvider,
                                        fmt::format_args args) {
    const std::string* text = Engine::App().Strings().Find(localizeKey);
    // A missing key ignores the arguments: "wave_x" reads "#wave_x" whatever was passed.
    return text ? fmt::vformat(formatProvider, *text, args) : GetLocalizedString(localizeKey);
}

std::string GetLocalizedString(std::string_view localizeKey, const std::vector<std::string>& args) {
    return GetLocalizedString(localizeKey, std::locale::classic(), args);
}

std::string GetLocalizedString(std::string_view localizeKey, const std::locale& formatProvider,
                               const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : args) {
        store.push_back(arg);
    }
    // The format arguments only refer to the store, which therefore has to live until this call
    // returns.
    return GetLocalizedStringFromTable(localizeKey, formatProvider, store);
}

}  // namespace LocalizeService
