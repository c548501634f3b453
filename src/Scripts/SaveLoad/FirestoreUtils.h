#pragma once

#include "Scripts/SaveLoad/Archive.h"

/// Reads single fields of a cloud document and turns typed containers into a document's own kinds, by the same rules
/// as an Archive. A reader gives its default for a missing field and throws Platform::ConversionError for a wrong kind.
namespace FirestoreUtils {

template <class T>
T Read(const Platform::ValueMap& data, std::string_view tag, T defaultValue) {
    SaveLoad::Archive(SaveLoad::Store::cloud, data).Field({}, tag, defaultValue);
    return defaultValue;
}

/// Keeps the low 32 bits of a larger number. A field of a collection is read with its own range check instead, which
/// refuses such a number as damage.
inline int ToInt(const Platform::ValueMap& data, std::string_view tag, int defaultValue = 0) {
    return static_cast<int>(Read(data, tag, std::int64_t{defaultValue}));
}

inline std::int64_t ToLong(const Platform::ValueMap& data, std::string_view tag, std::int64_t defaultValue = 0) {
    return Read(data, tag, defaultValue);
}

inline float ToFloat(const Platform::ValueMap& data, std::string_view tag, int defaultValue = 0) {
    return Read(data, tag, static_cast<float>(defaultValue));
}

inline bool ToBool(const Platform::ValueMap& data, std::string_view tag, bool defaultValue = true) {
    return Read(data, tag, defaultValue);
}

inline Engine::DateTime ToDateTime(const Platform::ValueMap& data, std::string_view tag,
                                   Engine::DateTime defaultValue) {
    return Read(data, tag, defaultValue);
}

inline std::string ToString(const Platform::ValueMap& data, std::string_view tag) {
    return Read(data, tag, std::string{});
}

inline Platform::ValueList ToList(const Platform::ValueMap& data, std::string_view tag) {
    return Read(data, tag, Platform::ValueList{});
}

inline Platform::ValueMap ToDictionary(const Platform::ValueMap& data, std::string_view tag) {
    return Read(data, tag, Platform::ValueMap{});
}

template <class Map>
Platform::ValueMap ConvertToDictionary(const Map& value) {
    return SaveLoad::Codec<Map>::Encode(value, SaveLoad::Store::cloud).template As<Platform::ValueMap>();
}

/// Ordered by the text of the keys.
template <class Map>
Platform::ValueMap ConvertToSortedDictionary(const Map& value) {
    const Platform::ValueMap unsorted = ConvertToDictionary(value);
    return ConvertToDictionary(
        std::map<std::string, Platform::Value>(unsorted.Entries().begin(), unsorted.Entries().end()));
}

template <class T>
Platform::ValueList ConvertToList(const std::vector<T>& value) {
    return SaveLoad::Codec<std::vector<T>>::Encode(value, SaveLoad::Store::cloud).template As<Platform::ValueList>();
}

}  // namespace FirestoreUtils
