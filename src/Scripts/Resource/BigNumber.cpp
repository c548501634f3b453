#include "Scripts/Resource/BigNumber.h"

#include "Engine/Core/Names.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Resource {

namespace {

constexpr int LAST = UnitMap::LAST;
constexpr float BASE = ResourceConstant::UnitMaxValue;
/// Below this a float holds every whole number.
constexpr float EXACT_LIMIT = 1 << 24;

/// The weight of a digit by its distance from the top one. Further down it is too small for a float.
constexpr std::array WEIGHTS{1e9f,   1e6f,   1e3f,   1.0f,   1e-3f,  1e-6f,  1e-9f,  1e-12f, 1e-15f, 1e-18f,
                             1e-21f, 1e-24f, 1e-27f, 1e-30f, 1e-33f, 1e-36f, 1e-39f, 1e-42f, 1e-45f};
/// Undoes the top weight. It is a little more than 1e-9, and the last digits of every product depend on that.
constexpr float UNWEIGHT = std::bit_cast<float>(0x30897061);

int IndexOf(UnitType type) {
    return static_cast<int>(type);
}

bool IsUnit(int index) {
    return index >= 0 && index <= LAST;
}

/// The nearest finite value; 0 for what is not a number.
template <class Result, class Number>
Result Saturate(Number value) {
    constexpr Number LIMIT = std::numeric_limits<Result>::max();
    return std::isnan(value) ? 0 : static_cast<Result>(std::clamp(value, -LIMIT, LIMIT));
}

/// The value of `count` units at `index`, which lies above ZZ, in units of ZZ.
float FoldIntoLast(int index, double count) {
    return Saturate<float>(count * std::pow(double{BASE}, index - LAST));
}

/// std::trunc and std::fmod are library calls, and nearly every value here is small enough to do without them.
template <class Number>
Number Whole(Number value) {
    return std::abs(value) < EXACT_LIMIT ? static_cast<Number>(static_cast<int>(value)) : std::trunc(value);
}

template <class Number>
Number Remainder(Number value) {
    if (value < EXACT_LIMIT) {
        const int thousands = static_cast<int>(value) / 1000;
        return value - static_cast<Number>(thousands * 1000);
    }
    return std::fmod(value, Number{BASE});
}

template <class Number>
void Carry(UnitMap& units, int index, Number value) {
    for (value = Saturate<Number>(value); value >= BASE && index < LAST; value += units[++index]) {
        units.Set(index, static_cast<float>(Remainder(value)));
        value = Whole(value / BASE);
    }
    units.Set(index, Saturate<float>(value));
}

/// `index` is that of a unit.
template <class Number>
inline void AddDigit(UnitMap& units, int index, Number value) {
    value += units[index];
    if (std::abs(value) < BASE) {
        units.Set(index, static_cast<float>(value));
    } else {
        Carry(units, index, value);
    }
}

template <class Number>
void Add(UnitMap& units, int index, Number value) {
    if (index > LAST) {
        AddDigit(units, LAST, FoldIntoLast(index, value));
    } else if (index >= 0) {
        AddDigit(units, index, value);
    }
}

template <class Number>
void Spread(UnitMap& units, int index, Number value) {
    if (index < 0) {
        return;
    }
    value = index > LAST ? FoldIntoLast(index, value) : Saturate<Number>(value);
    for (index = std::min(index, LAST); index > 0 && value != 0; --index) {
        const Number whole = Whole(value);
        if (whole > 0) {
            AddDigit(units, index, whole);
        }
        value = (value - whole) * BASE;
    }
    AddDigit(units, 0, value);
}

/// At most `decimals` decimals. It rounds the seven digits that a float is good for, halves upwards, so that 1.005
/// gives 1.01 although the float lies just below.
std::string Decimal(float value, int decimals) {
    const std::string digits = fmt::format("{:.6e}", value);
    const auto exponent = digits.find('e');
    const double scaled =
        std::stod(fmt::format("{}e{}", digits.substr(0, exponent), std::stoi(digits.substr(exponent + 1)) + decimals));
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}", std::round(scaled) / std::pow(10.0, decimals) + 0.0);
}

/// `count` in whole `step`s, rounded `down` or `up` from its exact value, and up past it when digits too small to be
/// counted hold more (`rest`); then divided by `divisor` for the text. Every product here is exact in a double.
std::string Bounded(double count, double step, double divisor, Rounding rounding, bool rest = false) {
    double steps = std::floor(count / step);
    if (steps * step > count) {
        --steps;
    } else if ((steps + 1) * step <= count) {
        ++steps;
    }
    if (rounding == Rounding::up && (steps * step < count || rest)) {
        ++steps;
    }
    return fmt::format("{}", steps / divisor + 0.0);
}

}  // namespace

BigNumber::BigNumber(UnitType currentUnitType, float number) {
    Spread(units, IndexOf(currentUnitType), number);
}

BigNumber::BigNumber(UnitType currentUnitType, double number) {
    Spread(units, IndexOf(currentUnitType), number);
}

BigNumber::BigNumber(std::span<const Unit> data) {
    if (data.size() == 1) {
        Spread(units, IndexOf(data[0].UnitType), data[0].UnitValue);
        return;
    }
    for (const auto [type, value] : data) {
        if (!IsUnit(IndexOf(type)) || !units.Contains(IndexOf(type))) {
            ChangeUnitValue(type, value);
        }
    }
}

BigNumber BigNumber::Pow(const BigNumber& x, int n) {
    if (n <= 1) {
        return n == 1 ? x : One();
    }
    const BigNumber half = Pow(x, n / 2);
    // The product with one is not idle: it spreads the square again from its top digits.
    return half * half * (n % 2 == 1 ? x : One());
}

float BigNumber::GetUnit(UnitType unitType) const {
    return IsUnit(IndexOf(unitType)) ? units[IndexOf(unitType)] : 0;
}

Unit BigNumber::GetBiggestUnit() const {
    const int top = std::max(units.Top(), 0);
    return {static_cast<UnitType>(top), units[top]};
}

std::vector<Unit> BigNumber::ToUnits() const {
    std::vector<Unit> list;
    for (const Unit unit : units) {
        list.push_back(unit);
    }
    return list;
}

bool BigNumber::IsGreaterThanZero() const {
    for (int index = units.Top(); index >= 0; --index) {
        if (units[index] > 0) {
            return true;
        }
    }
    return false;
}

int BigNumber::GetValueInInteger() const {
    const float sum = units[0] + BASE * units[1] + BASE * BASE * units[2];
    return Saturate<int>(double{sum});
}

double BigNumber::GetValueInDouble() const {
    double sum = 0;
    for (const auto [type, value] : units) {
        sum += value * std::pow(10.0, 3 * IndexOf(type));
    }
    return sum;
}

float BigNumber::ConvertFourBiggestUnit() const {
    const int top = units.Top();
    if (top <= 0) {
        return units[0];
    }
    float sum = 0;
    for (int distance = 0; distance <= top && distance < std::ssize(WEIGHTS); ++distance) {
        sum += units[top - distance] * WEIGHTS[distance];
    }
    // The sum overflows only under a pile of ZZ, next to which the other digits do not count.
    return std::isfinite(sum) ? sum * UNWEIGHT : units[top];
}

std::string BigNumber::GetValueTextInNormal(bool includeNormalType, Rounding rounding) const {
    // From the carried digits, so that an amount reads the same however its digits were stored.
    const BigNumber carried = Zero() + *this;
    const auto [type, value] = carried.GetBiggestUnit();
    const int index = IndexOf(type);
    const std::string suffix = index == 0 ? "" : Engine::EnumName(type);
    const float lower = index == 0 ? 0 : carried.units[index - 1];
    if (index > 0 && (value >= EXACT_LIMIT || (lower == 0 && rounding == Rounding::nearest))) {
        return fmt::format("{:.7G}", value) + suffix;
    }
    std::string text;
    if (rounding == Rounding::nearest) {
        text = index == 0 ? Decimal(value, includeNormalType ? 2 : 0) : Decimal((lower + BASE * value) / BASE, 2);
    } else if (index == 0) {
        const double hundredths = includeNormalType ? 100 : 1;
        text = Bounded(value * hundredths, 1, hundredths, rounding);
    } else {
        // Hundredths of the unit, counted in the unit below.
        bool rest = false;
        for (int below = 0; below < index - 1; ++below) {
            rest = rest || carried.units[below] > 0;
        }
        text = Bounded(lower + double{BASE} * value, 10, 100, rounding, rest);
    }
    // What rounds up to a thousand reads as one of the next unit, as a thousand itself does.
    if (index < LAST && std::stod(text) >= BASE) {
        return "1" + Engine::EnumName(static_cast<UnitType>(index + 1));
    }
    return text + suffix;
}

std::string BigNumber::GetValueTextInPercent() const {
    return (*this * 100).GetValueTextInNormal(true) + "%";
}

void BigNumber::ChangeUnitValue(UnitType unitType, float value) {
    if (IsUnit(IndexOf(unitType))) {
        units.Set(IndexOf(unitType), Saturate<float>(value));
    } else {
        AddUnitValue(unitType, value);
    }
}

void BigNumber::AddUnitValue(UnitType unitType, float valueAdd) {
    Add(units, IndexOf(unitType), valueAdd);
}

void BigNumber::AddUnitValue(UnitType unitType, double valueAdd) {
    Add(units, IndexOf(unitType), valueAdd);
}

void BigNumber::PrettyNumber() {
    for (int top = units.Top(); top > 0 && units[top] <= 0; top = units.Top()) {
        units.Erase(top);
    }
}

BigNumber& BigNumber::operator+=(const BigNumber& other) {
    return *this = *this + other;
}

BigNumber& BigNumber::operator-=(const BigNumber& other) {
    return *this = *this - other;
}

BigNumber BigNumber::operator+(const BigNumber& other) const {
    BigNumber sum = *this;
    for (const auto [type, value] : other.units) {
        AddDigit(sum.units, IndexOf(type), value);
    }
    sum.PrettyNumber();
    return sum;
}

BigNumber BigNumber::operator+(Unit unit) const {
    BigNumber sum = *this;
    sum.AddUnitValue(unit.UnitType, unit.UnitValue);
    sum.PrettyNumber();
    return sum;
}

BigNumber BigNumber::operator-(const BigNumber& other) const {
    BigNumber difference;
    if (*this < other) {
        return difference;
    }
    UnitMap& digits = difference.units;
    int top = units.Top();
    bool borrowed = false;
    for (int index = 0; index <= top; ++index) {
        const float digit = borrowed ? units[index] - 1 : units[index];
        borrowed = digit < other.units[index] && index < top;
        digits.Set(index, (borrowed ? digit + BASE : digit) - other.units[index]);
    }
    // A top digit with a fraction can fall short after lending, and has nothing above it to borrow from.
    for (; top >= 0 && digits[top] < 0; --top) {
        if (top > 0) {
            digits.Set(top - 1, digits[top - 1] + digits[top] * BASE);
        }
        digits.Erase(top);
    }
    difference.PrettyNumber();
    return difference;
}

BigNumber BigNumber::operator*(const BigNumber& other) const {
    BigNumber product;
    if (IsGreaterThanZero() && other.IsGreaterThanZero()) {
        Spread(product.units, units.Top() + other.units.Top(),
               ConvertFourBiggestUnit() * other.ConvertFourBiggestUnit());
    }
    return product;
}

BigNumber BigNumber::operator*(float factor) const {
    return *this * BigNumber{UnitType::normal, factor};
}

float BigNumber::operator/(const BigNumber& other) const {
    if (!IsGreaterThanZero() || !other.IsGreaterThanZero()) {
        return 0;
    }
    const float ratio = ConvertFourBiggestUnit() / other.ConvertFourBiggestUnit();
    const int shift = units.Top() - other.units.Top();
    return Saturate<float>(shift == 0 ? ratio : std::pow(double{BASE}, shift) * ratio);
}

BigNumber BigNumber::operator/(int divisor) const {
    return IsGreaterThanZero() && divisor > 0 ? *this * (1 / static_cast<float>(divisor))
                                              : BigNumber{UnitType::normal, 0};
}

std::weak_ordering BigNumber::operator<=>(const BigNumber& other) const {
    for (int index = std::max(units.Top(), other.units.Top()); index >= 0; --index) {
        const float mine = units[index];
        const float theirs = other.units[index];
        if (mine != theirs && (mine > 0 || theirs > 0)) {
            return mine < theirs ? std::weak_ordering::less : std::weak_ordering::greater;
        }
    }
    return std::weak_ordering::equivalent;
}

bool BigNumber::operator==(const BigNumber& other) const {
    BigNumber left = *this;
    BigNumber right = other;
    left.PrettyNumber();
    right.PrettyNumber();
    if (left.units.Top() != right.units.Top()) {
        return false;
    }
    for (int index = left.units.Top(); index >= 0; --index) {
        if (std::nearbyint(left.units[index]) != std::nearbyint(right.units[index])) {
            return false;
        }
    }
    return true;
}

bool ParseField(std::string_view text, BigNumber& value) {
    Unit unit;
    if (!ParseField(text, unit)) {
        return false;
    }
    value = BigNumber{unit};
    return true;
}

}  // namespace Resource
