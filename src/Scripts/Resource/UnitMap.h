#pragma once

#include "Scripts/Resource/Unit.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Resource {

/// The digits of a BigNumber: a value for some of the units, walked from the smallest unit up. It has room for all
/// of them, so it never allocates. A unit that is stored with 0 differs from one that is not stored.
class UnitMap {
public:
    static constexpr int LAST = static_cast<int>(UnitType::ZZ);

    class Iterator {
    public:
        Iterator(const UnitMap& map, std::uint64_t left) : _map(&map), _left(left) {}
        Unit operator*() const {
            const int index = std::countr_zero(_left);
            return {static_cast<UnitType>(index), (*_map)[index]};
        }
        Iterator& operator++() {
            _left &= _left - 1;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const UnitMap* _map;
        std::uint64_t _left;
    };

    Iterator begin() const { return {*this, _stored}; }
    Iterator end() const { return {*this, 0}; }
    bool empty() const { return _stored == 0; }
    int size() const { return std::popcount(_stored); }

    // An index is the value of a UnitType, from 0 to LAST.
    /// 0 for a unit that is not stored.
    float operator[](int index) const { return _values[index]; }
    bool Contains(int index) const { return (_stored & Bit(index)) != 0; }
    /// The index of the largest stored unit; -1 when there is none.
    int Top() const { return static_cast<int>(std::bit_width(_stored)) - 1; }

    void Set(int index, float value) {
        _values[index] = value;
        _stored |= Bit(index);
    }

    void Erase(int index) {
        _values[index] = 0;
        _stored &= ~Bit(index);
    }

private:
    static std::uint64_t Bit(int index) { return std::uint64_t{1} << index; }

    std::uint64_t _stored = 0;
    std::array<float, LAST + 1> _values{};
};

}  // namespace Resource
