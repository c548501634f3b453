#pragma once

#include "Engine/Core/Clock.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// Stored data is not what it should be: not JSON, or a field of the wrong kind or out of range.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value;
using ValueList = std::vector<Value>;

/// Lets a map keyed by text be searched with a view.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// Named values in the order in which they were set: a save file, a cloud document or a record inside either.
class ValueMap {
public:
    using Entry = std::pair<std::string, Value>;

    ValueMap();
    ValueMap(std::initializer_list<Entry> entries);

    /// Null when the name is absent.
    const Value* Find(std::string_view name) const;
    /// Throws ConversionError when the name is absent.
    const Value& At(std::string_view name) const;
    void Set(std::string_view name, Value value);
    void Erase(std::string_view name);
    const std::vector<Entry>& Entries() const { return _entries; }
    bool operator==(const ValueMap& other) const;

    /// Indented JSON that keeps the kinds apart: a double always has a point or an exponent, and a timestamp is written
    /// as {"$timestamp": "2030-01-01T12:00:00Z"}.
    std::string ToJson() const;
    /// The same on one line.
    std::string ToJsonLine() const;
    /// Throws ConversionError. Takes time in proportion to the text, however many entries a map has.
    static ValueMap FromJson(std::string_view text);
    static ValueMap FromEntries(std::vector<Entry> entries);

private:
    /// From this size on, names are looked up through an index rather than one by one.
    static constexpr std::size_t INDEXED_SIZE = 32;

    /// The size of the entries when the name is absent.
    std::size_t IndexOf(std::string_view name) const;

    std::vector<Entry> _entries;
    /// The place of each name, for the entries that it covers so far.
    mutable std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> _index;
    mutable std::size_t _indexed = 0;
};

/// One stored value, of the kinds that both the device and the cloud know.
class Value {
public:
    using Data =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, Engine::DateTime, ValueList, ValueMap>;

    Value() = default;
    template <class T>
        requires(!std::is_same_v<T, Value> && std::is_constructible_v<Data, T>)
    Value(T value) : _data(std::move(value)) {}

    const Data& Get() const { return _data; }

    template <class T>
    const T* Find() const {
        return std::get_if<T>(&_data);
    }

    /// Throws ConversionError when the value is of another kind.
    template <class T>
    const T& As() const {
        if (const T* value = Find<T>()) {
            return *value;
        }
        ThrowWrongKind(Data{T{}}.index());
    }

    bool operator==(const Value& other) const { return _data == other._data; }

private:
    [[noreturn]] void ThrowWrongKind(std::size_t wanted) const;

    Data _data;
};

}  // namespace Platform
