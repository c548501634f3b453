#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CsvReader {

/// One piece of a table file before it has a type: a single value, a list, or a row of named cells.
struct Cell {
    enum class Shape { value, list, row };

    /// The whole of a JSON file. Throws ContentError when it is no JSON.
    static Cell Parse(const std::string& file, std::string_view text);

    /// Throws a ContentError that names the cell's place.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails unless the cell has that shape.
    void Expect(Shape shape) const;

    Shape Kind = Shape::value;
    /// The column, for a cell of a row.
    std::string Name;
    /// The file and the way to the cell: "Item.ItemDataConfig.json, levels, row 3, level".
    std::string Place;
    std::string Text;
    std::vector<Cell> Children;
};

}  // namespace CsvReader
