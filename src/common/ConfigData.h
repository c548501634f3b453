#pragma once

#include "Engine/Core/Ref.h"
#include "common/Columns.h"

#include <functional>

namespace CsvReader {

/// The tables and settings of one feature, read from the JSON file that bears the class's full name. The game gets them
/// from LoadResourceService::LoadCsv.
class ConfigData : public Engine::Object {
public:
    /// Lists the file's arrays of rows and its single settings.
    virtual void Bind(Columns& columns) = 0;
    /// Turns the rows that were read into the maps that the game uses.
    virtual void Convert() {}
};

/// Replaces the content of `map` by `rows`, each under its `key` member. A later row replaces an earlier one.
template <class Map, class Rows, class Key>
void KeyRows(Map& map, const Rows& rows, Key key) {
    map.clear();
    for (const auto& row : rows) {
        map.insert_or_assign(std::invoke(key, row), row);
    }
}

}  // namespace CsvReader
