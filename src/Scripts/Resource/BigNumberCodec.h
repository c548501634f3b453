#pragma once

#include "Scripts/Resource/BigNumber.h"
#include "Scripts/SaveLoad/Archive.h"

// Include this where an amount is a field of a saved collection.
namespace SaveLoad {

/// {"unit_type": 1, "unit_value": 3.0}; a missing field is 0.
template <>
struct Codec<Resource::Unit> {
    static Platform::Value Encode(Resource::Unit unit, Store store);
    static Resource::Unit Decode(const Platform::Value& stored, Store store);
};

/// An entry for each stored unit, under the unit's name. On the device it holds the unit's value; in the cloud it holds
/// the whole Unit, and its name is not read.
template <>
struct Codec<Resource::BigNumber> {
    static Platform::Value Encode(const Resource::BigNumber& amount, Store store);
    static Resource::BigNumber Decode(const Platform::Value& stored, Store store);
};

}  // namespace SaveLoad
