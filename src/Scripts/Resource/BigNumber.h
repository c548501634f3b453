#pragma once

#include "Scripts/Resource/UnitMap.h"

#include <compare>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Resource {

/// How a text of an amount drops the digits that it leaves out. A balance reads `down` and a price `up`, so that a
/// balance that reads as much as a price always pays it.
enum class Rounding { nearest, down, up };

/// An amount of money, health or damage, however large: a single-precision digit for each unit, in base 1000. Sums and
/// differences are worked digit by digit; products and quotients use the top digits and are approximate. Whatever would
/// pass ZZ piles up in ZZ, as far as a float reaches. No arithmetic allocates.
class BigNumber {
public:
    /// Zero, with no unit stored.
    BigNumber() = default;
    /// Spreads a value over its unit and the others: (A, 1.5) is A 1, normal 500, and (normal, 2500) is A 2, normal
    /// 500.
    BigNumber(UnitType currentUnitType, float number);
    BigNumber(UnitType currentUnitType, double number);
    BigNumber(UnitType currentUnitType, int number) : BigNumber(currentUnitType, static_cast<float>(number)) {}
    explicit BigNumber(Unit unit) : BigNumber(unit.UnitType, unit.UnitValue) {}
    /// A single unit is spread. Several are taken as they are, without carry, and the first value of a unit wins.
    explicit BigNumber(std::span<const Unit> data);

    static BigNumber Zero() { return {}; }
    static BigNumber One() { return {UnitType::normal, 1}; }
    /// One for n <= 0.
    static BigNumber Pow(const BigNumber& x, int n);

    float GetUnit(UnitType unitType) const;
    const UnitMap& GetUnits() const { return units; }
    /// The largest stored unit, or (normal, 0).
    Unit GetBiggestUnit() const;
    /// The stored units, ascending.
    std::vector<Unit> ToUnits() const;
    bool IsGreaterThanZero() const;

    /// For counts: units above B are left out.
    int GetValueInInteger() const;
    double GetValueInDouble() const;
    /// The amount measured in its largest unit; above the normal unit it comes out about 2e-7 too large.
    float ConvertFourBiggestUnit() const;
    /// "12", "1.25A", "3B". With `includeNormalType`, an amount below 1A keeps two decimals too.
    std::string GetValueTextInNormal(bool includeNormalType = false, Rounding rounding = Rounding::nearest) const;
    /// 0.125 is "12.5%".
    std::string GetValueTextInPercent() const;

    void SetUnits(const UnitMap& values) { units = values; }
    void ResetValue() { units = {}; }
    /// Sets one unit, without carry.
    void ChangeUnitValue(UnitType unitType, float value);
    /// Adds at one unit, with carry.
    void AddUnitValue(UnitType unitType, float valueAdd);
    void AddUnitValue(UnitType unitType, double valueAdd);
    /// Drops the top units that hold nothing, but never the normal unit.
    void PrettyNumber();

    BigNumber& operator+=(const BigNumber& other);
    /// Stops at zero.
    BigNumber& operator-=(const BigNumber& other);
    BigNumber& operator*=(const BigNumber& other) { return *this = *this * other; }
    BigNumber& operator*=(float factor) { return *this = *this * factor; }

    BigNumber operator+(const BigNumber& other) const;
    BigNumber operator+(Unit unit) const;
    BigNumber operator-(const BigNumber& other) const;
    /// Products and quotients are zero unless both operands are positive.
    BigNumber operator*(const BigNumber& other) const;
    BigNumber operator*(float factor) const;
    float operator/(const BigNumber& other) const;
    BigNumber operator/(int divisor) const;
    /// A fractional divisor would be cut to an int unnoticed: multiply by its inverse.
    BigNumber operator/(std::floating_point auto divisor) const = delete;

    /// Exact, digit by digit from the top.
    std::weak_ordering operator<=>(const BigNumber& other) const;
    /// Not the equivalence of the ordering: digits are rounded first, and Zero() differs from a stored normal 0. Test
    /// for nothing with IsGreaterThanZero.
    bool operator==(const BigNumber& other) const;

private:
    UnitMap units;
};

/// Reads "120" or "1.5A" in a table or a template.
bool ParseField(std::string_view text, BigNumber& value);

}  // namespace Resource
