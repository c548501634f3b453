/*
 * Turns an amount into a stored map and back, with a layout that depends on the store. Encoding
 * walks the stored units from the smallest up. Decoding gathers cloud entries into a list for the
 * BigNumber constructor, and sets device entries one by one through the unit in their name.
 */
#include "Scripts/Resource/BigNumberCodec.h"

#include "Scripts/SaveLoad/Archive.h"

namespace SaveLoad {

using Resource::BigNumber;
using Resource::Unit;
using Resource::UnitType;

namespace {

constexpr std::string_view UNIT_TYPE = "unit_type";
constexpr std::string_view UNIT_VALUE = "unit_value";

}  // namespace

Platform::Value Codec<Unit>::Encode(Unit unit, Store store) {
    Platform::ValueMap fields;
    fields.Set(UNIT_TYPE, Codec<int>::Encode(static_cast<int>(unit.UnitType), store));
    fields.Set(UNIT_VALUE, Codec<float>::Encode(unit.UnitValue, store));
    return fields;
}

Unit Codec<Unit>::Decode(const Platform::Value& stored, Store store) {
    Unit unit{UnitType::normal, 0};
    Archive archive(store, stored.As<Platform::ValueMap>());
    archive.Field(UNIT_TYPE, UNIT_TYPE, unit.UnitType);
    archive.Field(UNIT_VALUE, UNIT_VALUE, unit.UnitValue);
    return unit;
}

Platform::Value Codec<BigNumber>::Encode(const BigNumber& amount, Store store) {
    Platform::ValueMap entries;
    // A unit stored with 0 gets an entry too, and an amount with no unit gives an empty map.
    for (const Unit unit : amount.GetUnits()) {
        entries.Set(KeyText(unit.UnitType), store == Store::cloud ? Codec<Unit>::Encode(unit, store)
                                                                  : Codec<float>::Encode(unit.UnitValue, store));
    }
    return entries;
}

BigNumber Codec<BigNumber>::Decode(const Platform::Value& stored, Store store) {
    const auto& entries = stored.As<Platform::ValueMap>().Entries();
    if (store == Store::cloud) {
        std::vector<Unit> units;
        for (const auto& [name, entry] : entries) {
            units.push_back(Codec<Unit>::Decode(entry, store));
        }
        // A lone unit is spread here, so A 1.5 loads as A 1 and normal 500; with several, each
        // keeps its value.
        return BigNumber{units};
    }
    BigNumber amount;
    for (const auto& [name, entry] : entries) {
        // Sets the value without carry, so a device entry of A 1.5 stays A 1.5.
        amount.ChangeUnitValue(ParseKey<UnitType>(name), Codec<float>::Decode(entry, store));
    }
    return amount;
}

}  // namespace SaveLoad
