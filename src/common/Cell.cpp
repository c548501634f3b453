/*
 * Turns JSON text into a tree of untyped cells. Each cell carries the path to itself, built up on
 * the way down, so that a later error can say where it arose. Scalars are kept as text and get
 * their type only when they are read.
 */
#include "common/Cell.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace CsvReader {

namespace {

using Json = nlohmann::ordered_json;

Cell MakeCell(const Json& json, std::string name, std::string place) {
    Cell cell{.Name = std::move(name), .Place = std::move(place)};
    if (json.is_object()) {
        cell.Kind = Cell::Shape::row;
        for (const auto& column : json.items()) {
            cell.Children.push_back(
                MakeCell(column.value(), column.key(), fmt::format("{}, {}", cell.Place, column.key())));
        }
    } else if (json.is_array()) {
        cell.Kind = Cell::Shape::list;
        for (const Json& element : json) {
            // The size is read before the new cell is added, so rows are numbered from 1 in error
            // messages.
            cell.Children.push_back(
                MakeCell(element, {}, fmt::format("{}, row {}", cell.Place, cell.Children.size() + 1)));
        }
    } else if (json.is_null()) {
        cell.Fail("null is no value; leave the column out instead");
    } else {
        // A string loses its quotes and other scalars are written out as JSON, so 5 and "5" both
        // end up as the text 5.
        cell.Text = json.is_string() ? json.get<std::string>() : json.dump();
    }
    return cell;
}

}  // namespace

Cell Cell::Parse(const std::string& file, std::string_view text) {
    try {
        return MakeCell(Json::parse(text), {}, file);
    } catch (const Json::exception& error) {
        throw Engine::ContentError(file, error.what());
    }
}

void Cell::Fail(std::string_view problem) const {
    throw Engine::ContentError(Place, problem);
}

void Cell::Expect(Shape shape) const {
    if (Kind != shape) {
        Fail(shape == Shape::value  ? "a single value is expected"
             : shape == Shape::list ? "a list in [ ] is expected"
                                    : "a row in { } is expected");
    }
}

}  // namespace CsvReader
