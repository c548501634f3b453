#pragma once

#include "Engine/Core/Event.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// One file of texts, by key.
struct StringTable {
    std::string Name;
    std::map<std::string, std::string, std::less<>> Entries;
};

/// The texts of the selected language: the JSON objects in texts/<locale>/, in the order of their file names.
class StringTables {
public:
    explicit StringTables(std::vector<std::filesystem::path> assetFolders) : _folders(std::move(assetFolders)) {}

    const std::string& Locale() const { return _locale; }
    void SetLocale(std::string locale);

    /// Throws ContentError when a file is malformed.
    const std::vector<StringTable>& Tables();
    /// The text of the first table that has the key; null when none has.
    const std::string* Find(std::string_view key);

    Event<> LocaleChanged;

private:
    std::vector<std::filesystem::path> _folders;
    std::string _locale = "en";
    std::optional<std::vector<StringTable>> _tables;
};

}  // namespace Engine
