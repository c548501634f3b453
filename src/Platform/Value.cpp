/*
 * Turns maps of values into JSON text and back, and looks entries up by name while keeping their
 * order. Writing visits each value and appends to one string; reading lets the parser drive a
 * stack of open containers, where each finished value goes into the innermost one. Times travel as
 * an object with one reserved key, which both directions must agree on. Even a const lookup may
 * extend a map's index, so threads that share a map need a lock for reading too.
 */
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
// Counts the containers open at once while reading, the outermost included, so the 33rd is
// refused. A timestamp is an object in the text and takes a level as well.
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
        // A whole double prints without a point, 3.0 as "3"; the added ".0" makes the parser
        // report a float, so the value comes back as a double and not as an integer. "1e+30" has
        // its e and stays as it is.
        Text += digits.find_first_of(".e") == std::string::npos ? ".0" : "";
    }

    void operator()(const std::string& text) {
        // Plain ASCII needs no escaping and skips the library. Everything else goes through dump,
        // which replaces bytes that are not valid UTF-8 instead of throwing.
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
            // The first item is known by its address, so Items must store its elements
            // contiguously. Indented text breaks the line after the comma, and a single line gets
            // a space there.
            Text += &item == items.data() ? "" : Indents ? "," : ", ";
            BreakLine();
            write(item);
        }
        --Depth;
        // An empty container stays "[]" or "{}", with no line break inside.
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

/// Builds the values as the parser meets them, so that reading stays linear in the size of the text however many
/// entries a map has.
class Builder : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // The parser reports integers without a minus sign here. One above the int64 range, such as
    // 9223372036854775808, becomes a double and may lose its last digits.
    bool number_unsigned(std::uint64_t value) override {
        return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? Add(static_cast<double>(value))
                   : Add(static_cast<std::int64_t>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(Json::binary_t&) override { throw ConversionError("the data holds binary values"); }

    bool start_object(std::size_t) override {
        Enter();
        _open.back().IsMap = true;
        return true;
    }
    bool key(std::string& name) override {
        // The name waits here until its value is complete. A nested container has its own Key, so
        // it cannot overwrite this one.
        _open.back().Key = std::move(name);
        return true;
    }
    // Closes the object before adding it, so that Add puts the result into the parent. An object
    // that has the timestamp key becomes a time, and its other entries are dropped.
    bool end_object() override {
        std::vector<ValueMap::Entry> entries = std::move(_open.back().Entries);
        _open.pop_back();
        const auto stamp = std::ranges::find(entries, TIMESTAMP, &ValueMap::Entry::first);
        if (stamp == entries.end()) {
            return Add(ValueMap::FromEntries(std::move(entries)));
        }
        const auto* text = stamp->second.Find<std::string>();
        const auto time = text ? Engine::ParseDateTime(*text) : std::nullopt;
        return time ? Add(*time) : throw ConversionError("a timestamp is malformed");
    }
    bool start_array(std::size_t) override {
        Enter();
        return true;
    }
    bool end_array() override {
        ValueList list = std::move(_open.back().List);
        _open.pop_back();
        return Add(std::move(list));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw ConversionError(error.what());
    }

    Value Result;

private:
    struct Container {
        bool IsMap = false;
        std::string Key;
        std::vector<ValueMap::Entry> Entries;
        ValueList List;
    };

    void Enter() {
        if (_open.size() >= DEEPEST_NESTING) {
            throw ConversionError("the data is nested too deeply");
        }
        _open.emplace_back();
    }

    bool Add(Value value) {
        if (_open.empty()) {
            Result = std::move(value);
        } else if (_open.back().IsMap) {
            _open.back().Entries.emplace_back(std::move(_open.back().Key), std::move(value));
        } else {
            _open.back().List.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> _open;
};

}  // namespace

ValueMap::ValueMap() = default;
// Takes the entries as they stand and merges no duplicates, so the names must differ.
ValueMap::ValueMap(std::initializer_list<Entry> entries) : _entries(entries) {}

const Value& ValueMap::At(std::string_view name) const {
    const Value* value = Find(name);
    return value ? *value : throw ConversionError(fmt::format("{} is missing", name));
}

ValueMap ValueMap::FromEntries(std::vector<Entry> entries) {
    ValueMap map;
    map._entries.reserve(entries.size());
    // A name that comes twice keeps its first place and its last value, as setting it twice would.
    for (Entry& entry : entries) {
        map.Set(entry.first, std::move(entry.second));
    }
    return map;
}

// Gives the position of the name, or the number of entries when it is absent. Small maps are
// scanned; larger ones first index what was appended since the last lookup, so after 100 indexed
// entries one more costs a single insertion. This relies on positions staying put, which holds as
// Set only replaces in place or appends.
std::size_t ValueMap::IndexOf(std::string_view name) const {
    if (_entries.size() < INDEXED_SIZE) {
        const auto found = std::ranges::find(_entries, name, &Entry::first);
        return static_cast<std::size_t>(found - _entries.begin());
    }
    for (; _indexed < _entries.size(); ++_indexed) {
        _index.try_emplace(_entries[_indexed].first, _indexed);
    }
    const auto found = _index.find(name);
    return found == _index.end() ? _entries.size() : found->second;
}

// The pointer leads into the entries' own storage, so use it before the next Set or Erase, which
// may move them.
const Value* ValueMap::Find(std::string_view name) const {
    const std::size_t index = IndexOf(name);
    return index == _entries.size() ? nullptr : &_entries[index].second;
}

void ValueMap::Set(std::string_view name, Value value) {
    if (const std::size_t index = IndexOf(name); index != _entries.size()) {
        _entries[index].second = std::move(value);
    } else {
        _entries.emplace_back(name, std::move(value));
    }
}

void ValueMap::Erase(std::string_view name) {
    std::erase_if(_entries, [name](const Entry& entry) { return entry.first == name; });
    // Entries behind an erased one move forward, so every stored position may be wrong; the next
    // lookup of a large map builds the index anew.
    _index.clear();
    _indexed = 0;
}

// Order counts: the same entries in another order are unequal. The index is left out, since it
// only reflects which lookups were made.
bool ValueMap::operator==(const ValueMap& other) const {
    return _entries == other._entries;
}

std::string ValueMap::ToJson() const {
    std::string text;
    Writer{text}(*this);
    return text + '\n';
}

// Stays on one line whatever the texts hold, since a line break inside a text is escaped. The
// caller adds the closing newline if it needs one.
std::string ValueMap::ToJsonLine() const {
    std::string text;
    Writer{.Text = text, .Indents = false}(*this);
    return text;
}

ValueMap ValueMap::FromJson(std::string_view text) {
    Builder builder;
    try {
        // The returned flag needs no check, because each callback of the builder returns true or
        // throws.
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& error) {
        throw ConversionError(error.what());
    }
    return builder.Result.As<ValueMap>();
}

void Value::ThrowWrongKind(std::size_t wanted) const {
    // The order must match the alternatives of the variant, whose index picks the words: wanted 2
    // with index 4 held gives "expected an integer, found a text".
    static constexpr std::string_view KINDS[] = {"nothing", "a boolean",   "an integer", "a double",
                                                 "a text",  "a timestamp", "a list",     "a map"};
    throw ConversionError(fmt::format("expected {}, found {}", KINDS[wanted], KINDS[_data.index()]));
}

}  // namespace Platform
