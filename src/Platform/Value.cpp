#include "Platform/Value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view TIMESTAMP = "$timestamp";
constexpr int DEEPEST_NESTING = 32;

/// Writes the text directly: a save follows every change, and a JSON tree on the way would double its cost.
struct Writer {
    std::string& Text;
    bool Indents = true;
    int Depth = 0;

    void operator()(std::monostate) { Text += "null"; }
    void operator()(bool value) { Text += value ? "true" : "false"; }
    void operator()(std::int64_t value) { Text += fmt::format_int(value).c_str(); }
    void operator()(Engine::DateTime time) {
        Text += fmt::format(R"({{"{}": "{}"}})", TIMESTAMP, Engine::FormatDateTime(time));
    }

    void operator()(double value) {
        // JSON has no word for these; the nearest finite number keeps the rest of the file readable.
        constexpr double LARGEST = std::numeric_limits<float>::max();
        const std::string digits = fmt::format("{}", std::isnan(value)   ? 0
                                                     : std::isinf(value) ? std::copysign(LARGEST, value)
                                                                         : value);
        Text += digits;
        Text += digits.find_first_of(".e") == std::string::npos ? ".0" : "";
    }

    void operator()(const std::string& text) {
        const bool plain =
            std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
        Text += plain ? '"' + text + '"' : Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void operator()(const ValueList& list) {
        Block('[', ']', list, [this](const Value& value) { std::visit(*this, value.Get()); });
    }

    void operator()(const ValueMap& map) {
        Block('{', '}', map.Entries(), [this](const ValueMap::Entry& entry) {
            (*this)(entry.first);
            Text += ": ";
            std::visit(*this, entry.second.Get());
        });
    }

    template <class Items, class Write>
    void Block(char open, char close, const Items& items, Write write) {
        Text += open;
        ++Depth;
        for (const auto& item : items) {
            Text += &item == items.data() ? "" : Indents ? "," : ", ";
            BreakLine();
            write(item);
        }
        --Depth;
        if (!items.empty()) {
            BreakLine();
        }
        Text += close;
    }

    void BreakLine() {
        if (Indents) {
            Text.append("\n").append(2 * Depth, ' ');
        }
    }
};

Value Read(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return json.get<double>();
    }
    if (json.is_number()) {
        return json.is_number_integer() ? Value{json.get<std::int64_t>()} : Value{json.get<double>()};
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_array()) {
        ValueList list;
        std::ranges::transform(json, std::back_inserter(list), Read);
        return list;
    }
    if (json.is_null()) {
        return {};
    }
    if (const auto stamp = json.find(std::string{TIMESTAMP}); stamp != json.end()) {
        if (const auto time = Engine::ParseDateTime(stamp->get<std::string>())) {
            return *time;
        }
        throw ConversionError("a timestamp is malformed");
    }
    ValueMap map;
    for (const auto& [name, value] : json.items()) {
        map.Set(name, Read(value));
    }
    return map;
}

}  // namespace

ValueMap::ValueMap() = default;
ValueMap::ValueMap(std::initializer_list<Entry> entries) : _entries(entries) {}

const Value& ValueMap::At(std::string_view name) const {
    const Value* value = Find(name);
    return value ? *value : throw ConversionError(fmt::format("{} is missing", name));
}

const Value* ValueMap::Find(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::first);
    return found == _entries.end() ? nullptr : &found->second;
}

void ValueMap::Set(std::string_view name, Value value) {
    if (const auto found = std::ranges::find(_entries, name, &Entry::first); found != _entries.end()) {
        found->second = std::move(value);
    } else {
        _entries.emplace_back(name, std::move(value));
    }
}

void ValueMap::Erase(std::string_view name) {
    std::erase_if(_entries, [name](const Entry& entry) { return entry.first == name; });
}

bool ValueMap::operator==(const ValueMap& other) const {
    return _entries == other._entries;
}

std::string ValueMap::ToJson() const {
    std::string text;
    Writer{text}(*this);
    return text + '\n';
}

std::string ValueMap::ToJsonLine() const {
    std::string text;
    Writer{.Text = text, .Indents = false}(*this);
    return text;
}

ValueMap ValueMap::FromJson(std::string_view text) {
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        return depth <= DEEPEST_NESTING ? true : throw ConversionError("the data is nested too deeply");
    };
    try {
        return Read(Json::parse(text, limitNesting)).As<ValueMap>();
    } catch (const Json::exception& error) {
        throw ConversionError(error.what());
    }
}

void Value::ThrowWrongKind(std::size_t wanted) const {
    static constexpr std::string_view KINDS[] = {"nothing", "a boolean",   "an integer", "a double",
                                                 "a text",  "a timestamp", "a list",     "a map"};
    throw ConversionError(fmt::format("expected {}, found {}", KINDS[wanted], KINDS[_data.index()]));
}

}  // namespace Platform
