/*
 * Reads the texts of the current locale on first demand and keeps them until SetLocale selects
 * another.
 */
#include "Engine/Assets/StringTables.h"

#include "Engine/Assets/AssetStore.h"

#include <nlohmann/json.hpp>

namespace Engine {

void StringTables::SetLocale(std::string locale) {
    if (locale != _locale) {
        _locale = std::move(locale);
        // The old tables go before the event, so that a listener asking for a text gets the new
        // language. Pointers from Find end here.
        _tables.reset();
        LocaleChanged.Invoke();
    }
}

const std::vector<StringTable>& StringTables::Tables() {
    if (_tables) {
        return *_tables;
    }
    std::map<std::string, std::filesystem::path> files;
    for (const auto& folder : _folders) {
        std::error_code absent;
        // A folder without this locale is skipped. Where two folders hold the same file name, the
        // later folder's file replaces the earlier one whole.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "texts" / _locale, absent)) {
            files[entry.path().filename().string()] = entry.path();
        }
    }
    std::vector<StringTable> tables;
    for (const auto& [name, file] : files) {
        try {
            tables.push_back({name, nlohmann::json::parse(ReadFile(file)).get<decltype(StringTable::Entries)>()});
        } catch (const nlohmann::json::exception& error) {
            throw ContentError(name, error.what());
        }
    }
    // Stored only once every file has parsed; after an error the next call reads them again.
    return _tables.emplace(std::move(tables));
}

const std::string* StringTables::Find(std::string_view key) {
    for (const StringTable& table : Tables()) {
        if (const auto entry = table.Entries.find(key); entry != table.Entries.end()) {
            return &entry->second;
        }
    }
    return nullptr;
}

}  // namespace Engine
