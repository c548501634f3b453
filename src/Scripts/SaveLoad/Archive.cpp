/*
 * Runs an object's Describe over an archive to save or load it, and decodes numbers with range
 * checks that throw rather than cut a value short.
 */
#include "Scripts/SaveLoad/Archive.h"

#include <cmath>
#include <utility>

namespace SaveLoad {

Platform::ValueMap IFirestoreDeserialize::Serialize(Store store) const {
    Platform::ValueMap data;
    Archive archive(store, data);
    // One function serves both directions; a writing archive changes nothing.
    const_cast<IFirestoreDeserialize*>(this)->Describe(archive);
    return data;
}

void IFirestoreDeserialize::Deserialize(const Platform::ValueMap& data, Store store) {
    // The same Describe now fills the object's fields from the data.
    Archive archive(store, data);
    Describe(archive);
}

void Archive::RequireCounts(std::initializer_list<int> counts) const {
    for (const int count : counts) {
        Require(count >= 0 && count <= LARGEST_COUNT, "a count is negative or too large");
    }
}

int Codec<int>::Decode(const Platform::Value& stored, Store) {
    const auto value = stored.As<std::int64_t>();
    // Stored integers have 64 bits, so one such as 3000000000 is refused instead of wrapping.
    if (!std::in_range<int>(value)) {
        throw Platform::ConversionError("the number does not fit its field");
    }
    return static_cast<int>(value);
}

float Codec<float>::Decode(const Platform::Value& stored, Store store) {
    // On the device a float field may hold an integer; in the cloud it must read as a double.
    if (const auto* whole = stored.Find<std::int64_t>(); whole && store == Store::device) {
        return static_cast<float>(*whole);
    }
    // Checked before the cast, since a double beyond the float range has no defined result there.
    if (std::abs(stored.As<double>()) > std::numeric_limits<float>::max()) {
        throw Platform::ConversionError("the number is too large");
    }
    return static_cast<float>(stored.As<double>());
}

}  // namespace SaveLoad
