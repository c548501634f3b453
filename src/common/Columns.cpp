/*
 * Records which columns are asked for, so that a cell nobody asked for can be refused afterwards.
 */
#include "common/Columns.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace CsvReader {

Columns::Columns(const Cell& row) : _row(row) {
    row.Expect(Cell::Shape::row);
}

const Cell* Columns::Take(std::string_view name) {
    // Noted even when the row lacks it, so that RejectUnknown can list optional columns that were
    // left out.
    _known.emplace_back(name);
    const auto found = std::ranges::find(_row.Children, name, &Cell::Name);
    return found == _row.Children.end() ? nullptr : &*found;
}

void Columns::RejectUnknown() const {
    for (const Cell& cell : _row.Children) {
        if (std::ranges::find(_known, cell.Name) == _known.end()) {
            cell.Fail(fmt::format("unknown column; the columns are {}", fmt::join(_known, ", ")));
        }
    }
}

}  // namespace CsvReader
