#pragma once

#include "Engine/Scene/Fields.h"
#include "common/Cell.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace CsvReader {

/// The columns of one table row, as its `void Bind(CsvReader::Columns&)` lists them. Each is read as it is listed.
/// docs/tables.md tells how each kind of value is written.
class Columns {
public:
    /// The field keeps its default when the row leaves the column out.
    template <class T>
    void Add(std::string_view name, T& field) {
        if (const Cell* cell = Take(name)) {
            Read(*cell, field);
        }
    }

    /// A column that every row must have.
    template <class T>
    void AddRequired(std::string_view name, T& field) {
        const Cell* cell = Take(name);
        if (!cell) {
            Fail(std::string{"the column \""}.append(name).append("\" is missing"));
        }
        Read(*cell, field);
    }

    /// Refuses the row with a ContentError that names its place.
    [[noreturn]] void Fail(std::string_view problem) const { _row.Fail(problem); }

    /// Fills `field` from a cell. Throws ContentError for an unknown column or a malformed value.
    template <class T>
    static void Read(const Cell& cell, T& field) {
        if constexpr (IS_ROW<T>) {
            Columns columns(cell);
            field.Bind(columns);
            columns.RejectUnknown();
        } else if constexpr (requires { typename T::mapped_type; }) {
            cell.Expect(Cell::Shape::row);
            field.clear();
            for (const Cell& entry : cell.Children) {
                typename T::key_type key{};
                Parse(entry, entry.Name, key);
                Read(entry, field[key]);
            }
        } else {
            cell.Expect(Cell::Shape::value);
            Parse(cell, cell.Text, field);
        }
    }

    template <class T>
    static void Read(const Cell& cell, std::vector<T>& field) {
        field.clear();
        if (!IS_ROW<T> && cell.Kind == Cell::Shape::value) {
            Read(cell, field.emplace_back());
            return;
        }
        cell.Expect(Cell::Shape::list);
        for (const Cell& element : cell.Children) {
            Read(element, field.emplace_back());
        }
    }

    template <class T>
    static void Read(const Cell& cell, std::optional<T>& field) {
        Read(cell, field.emplace());
    }

private:
    template <class T>
    static constexpr bool IS_ROW = requires(T& row, Columns& columns) { row.Bind(columns); };

    explicit Columns(const Cell& row);

    /// Notes the column as known. Null when the row does not have it.
    const Cell* Take(std::string_view name);
    void RejectUnknown() const;

    template <class T>
    static void Parse(const Cell& cell, std::string_view text, T& field) {
        if (!ParseValue(text, field)) {
            cell.Fail(std::string{"\""}.append(text).append("\" is no ").append(Engine::TypeName<T>()));
        }
    }

    template <class T>
    static bool ParseValue(std::string_view text, T& field) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            const auto number = Engine::ParseNumber<T>(text);
            field = number.value_or(field);
            return number.has_value();
        } else {
            using Engine::ParseField;
            return ParseField(text, field);
        }
    }

    const Cell& _row;
    std::vector<std::string> _known;
};

}  // namespace CsvReader
