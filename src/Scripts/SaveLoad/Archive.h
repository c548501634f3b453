#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Core/Strings.h"
#include "Platform/Value.h"

#include <tsl/ordered_map.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace SaveLoad {

class Archive;

/// Where a stored form lives. The device names fields like the members and enumeration values by their names; the cloud
/// has field names of its own and holds enumeration values as integers.
enum class Store { device, cloud };

/// No play reaches it, and an int has room to count on from it.
inline constexpr int LARGEST_COUNT = 1'000'000'000;

/// A collection, or a record inside one. It lists its fields once, for both stores and both directions.
class IFirestoreDeserialize {
public:
    virtual ~IFirestoreDeserialize() = default;

    virtual void Describe(Archive& archive) = 0;

    Platform::ValueMap Serialize(Store store = Store::cloud) const;
    /// A field that `data` lacks keeps its value, and unknown ones are ignored. Throws Platform::ConversionError.
    void Deserialize(const Platform::ValueMap& data, Store store = Store::cloud);
};

/// How a type is stored. Specialise it for a type that is neither a record nor listed below.
template <class T>
struct Codec {
    static Platform::Value Encode(const T& value, Store) { return value; }
    static T Decode(const Platform::Value& stored, Store) { return stored.As<T>(); }
};

/// Carries the fields that a Describe lists into a stored map, or out of one.
class Archive {
public:
    Archive(Store store, Platform::ValueMap& target) : _store(store), _target(&target) {}
    Archive(Store store, const Platform::ValueMap& source) : _store(store), _source(&source) {}

    bool IsReading() const { return _source != nullptr; }
    bool IsCloud() const { return _store == Store::cloud; }

    /// An empty name keeps the field out of that store.
    template <class T>
    void Field(std::string_view deviceName, std::string_view cloudName, T& value) {
        const std::string_view name = IsCloud() ? cloudName : deviceName;
        if (name.empty()) {
            return;
        }
        if (_target) {
            _target->Set(name, Codec<T>::Encode(value, _store));
        } else if (const Platform::Value* stored = _source->Find(name)) {
            try {
                value = Codec<T>::Decode(*stored, _store);
            } catch (const Platform::ConversionError& error) {
                throw Platform::ConversionError(std::string{name}.append(": ").append(error.what()));
            }
        }
    }

    /// For a field that reads as `missingInCloud`, rather than its default, when a cloud document lacks it.
    template <class T>
    void Field(std::string_view deviceName, std::string_view cloudName, T& value,
               std::type_identity_t<T> missingInCloud) {
        if (IsReading() && IsCloud()) {
            value = std::move(missingInCloud);
        }
        Field(deviceName, cloudName, value);
    }

    /// Whether the map that is read holds the field. One that it lacks keeps its default, which may lie outside what
    /// the field can hold once it is read.
    bool Has(std::string_view deviceName, std::string_view cloudName) const {
        return _source && _source->Find(IsCloud() ? cloudName : deviceName) != nullptr;
    }

    /// Refuses data that was read but makes no sense, such as a negative count.
    void Require(bool condition, const char* problem) const {
        if (IsReading() && !condition) {
            throw Platform::ConversionError(problem);
        }
    }

    /// Refuses counts and levels that are negative, or so large that counting on could overflow.
    void RequireCounts(std::initializer_list<int> counts) const;

private:
    Store _store;
    Platform::ValueMap* _target = nullptr;
    const Platform::ValueMap* _source = nullptr;
};

template <>
struct Codec<Platform::Value> {
    static Platform::Value Encode(const Platform::Value& value, Store) { return value; }
    static Platform::Value Decode(const Platform::Value& stored, Store) { return stored; }
};

template <>
struct Codec<int> {
    static Platform::Value Encode(int value, Store) { return std::int64_t{value}; }
    /// A number that does not fit is refused, as damage.
    static int Decode(const Platform::Value& stored, Store store);
};

template <>
struct Codec<float> {
    static Platform::Value Encode(float value, Store) { return double{value}; }
    /// A hand-edited save file may leave out the point.
    static float Decode(const Platform::Value& stored, Store store);
};

/// The text form of a map's key: a member's name, a decimal number or the text itself.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return Engine::EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key>
Key ParseKey(const std::string& text) {
    std::optional<Key> key;
    if constexpr (std::is_enum_v<Key>) {
        key = Engine::ParseEnum<Key>(text);
    } else if constexpr (std::is_integral_v<Key>) {
        key = Engine::ParseNumber<Key>(text);
    } else {
        key = text;
    }
    return key ? *key
               : throw Platform::ConversionError("\"" + text + "\" is no " + std::string{Engine::TypeName<Key>()});
}

/// A value without a member is refused, unless it is 0, which a field that an older document lacks reads as.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static Platform::Value Encode(E value, Store store) {
        if (store == Store::device && Engine::IsEnumMember(value)) {
            return Engine::EnumName(value);
        }
        return static_cast<std::int64_t>(value);
    }
    static E Decode(const Platform::Value& stored, Store store) {
        if (const auto* name = stored.Find<std::string>(); name && store == Store::device) {
            return ParseKey<E>(*name);
        }
        const auto value = static_cast<E>(Codec<int>::Decode(stored, store));
        return value == E{} ? value : ParseKey<E>(Engine::EnumName(value));
    }
};

template <std::derived_from<IFirestoreDeserialize> Record>
struct Codec<Record> {
    static Platform::Value Encode(const Record& record, Store store) { return record.Serialize(store); }
    static Record Decode(const Platform::Value& stored, Store store) {
        Record record;
        record.Deserialize(stored.As<Platform::ValueMap>(), store);
        return record;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Platform::Value Encode(const std::vector<T>& values, Store store) {
        Platform::ValueList list;
        for (const T& value : values) {
            list.push_back(Codec<T>::Encode(value, store));
        }
        return list;
    }
    static std::vector<T> Decode(const Platform::Value& stored, Store store) {
        std::vector<T> values;
        for (const Platform::Value& value : stored.As<Platform::ValueList>()) {
            values.push_back(Codec<T>::Decode(value, store));
        }
        return values;
    }
};

/// A record with a Key() is filed under that, whatever its entry is called. A second record for one member of an
/// enumeration is refused; for any other key the later one stands.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct Codec<Map> {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static Platform::Value Encode(const Map& map, Store store) {
        Platform::ValueMap stored;
        for (const auto& [key, value] : map) {
            stored.Set(KeyText(key), Codec<Mapped>::Encode(value, store));
        }
        return stored;
    }
    static Map Decode(const Platform::Value& stored, Store store) {
        Map map;
        for (const auto& [name, entry] : stored.As<Platform::ValueMap>().Entries()) {
            Mapped value = Codec<Mapped>::Decode(entry, store);
            Key key;
            if constexpr (requires { value.Key(); }) {
                key = value.Key();
                // The device files each record under its own member's name, so another name means that one of the two
                // is wrong.
                if (std::is_enum_v<Key> && store == Store::device && KeyText(key) != name) {
                    throw Platform::ConversionError("the entry " + name + " holds the record of " + KeyText(key));
                }
            } else {
                key = ParseKey<Key>(name);
            }
            if (!map.insert_or_assign(key, std::move(value)).second && std::is_enum_v<Key>) {
                throw Platform::ConversionError("there are two records for " + KeyText(key));
            }
        }
        return map;
    }
};

}  // namespace SaveLoad
