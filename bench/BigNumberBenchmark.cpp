/*
 * Times addition, comparison and multiplication of BigNumber against a plain std::map version, and
 * counts the allocations of both. Samples draws the same amounts for either number type, and
 * BothFormsAgree runs the operation over both sets before Amounts enters its timed loop. If any
 * result differs, the benchmark reports an error instead of a time. The check uses exact equality,
 * so the order of float operations in MapNumber matters as much as its formulas.
 */
#include "Allocations.h"
#include "Scripts/Resource/BigNumber.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <ranges>

namespace {

using Resource::BigNumber;
using Resource::UnitType;

/// The yardstick: the same arithmetic, written in the obvious way over a std::map.
class MapNumber {
public:
    MapNumber() = default;
    MapNumber(UnitType unit, float value) {
        // Spreads fractions downwards, so that only index 0 can keep one: 1.5 in unit 1 becomes 1
        // in unit 1 and 500 in unit 0.
        for (int index = static_cast<int>(unit); index > 0; --index) {
            if (std::trunc(value) > 0) {
                Add(index, std::trunc(value));
            }
            value = (value - std::trunc(value)) * 1000;
        }
        Add(0, value);
    }

    float GetUnit(UnitType unit) const { return At(static_cast<int>(unit)); }

    MapNumber operator+(const MapNumber& other) const {
        MapNumber sum = *this;
        for (const auto& [index, value] : other._units) {
            sum.Add(index, value);
        }
        return sum;
    }

    MapNumber operator*(const MapNumber& other) const {
        // Unit indices add as exponents of 1000 do; a product of 1000 or more is carried upwards
        // by Add in the constructor.
        return {static_cast<UnitType>(Top() + other.Top()), InTopUnit() * other.InTopUnit()};
    }

    bool operator<(const MapNumber& other) const {
        // The highest unit that differs decides. A missing entry reads as zero, so it equals a
        // stored zero.
        for (int index = static_cast<int>(UnitType::ZZ); index >= 0; --index) {
            if (At(index) != other.At(index)) {
                return At(index) < other.At(index);
            }
        }
        return false;
    }

private:
    // Needs at least one entry, which the constructor with a value ensures by writing index 0 even
    // for zero.
    int Top() const { return _units.rbegin()->first; }

    float At(int index) const {
        const auto found = _units.find(index);
        return found == _units.end() ? 0 : found->second;
    }

    void Add(int index, float value) {
        // Carries while a unit is full: 2 added to 999 in unit 0 leaves 1 there and passes 1 on to
        // unit 1.
        for (value += At(index); value >= 1000; value = std::floor(value / 1000) + At(++index)) {
            _units[index] = std::fmod(value, 1000.0f);
        }
        _units[index] = value;
    }

    float InTopUnit() const {
        if (Top() == 0) {
            return At(0);
        }
        float sum = 0;
        // The top entry weighs 1000 cubed, the next one 1000 squared, and so on. Adding from the
        // largest down fixes the rounding of the sum.
        for (const auto& [index, value] : _units | std::views::reverse) {
            sum += value * std::pow(1000.0f, static_cast<float>(3 - (Top() - index)));
        }
        return sum * std::bit_cast<float>(0x30897061);
    }

    std::map<int, float> _units;
};

constexpr std::size_t SAMPLE_COUNT = 256;

/// Amounts of the sizes that a game passes through, from normal units to D.
template <class Number>
std::vector<Number> Samples() {
    // The fixed seed makes equal indices hold equal amounts in both number types, which
    // BothFormsAgree relies on.
    std::mt19937 random(1);
    std::vector<Number> samples;
    while (samples.size() < SAMPLE_COUNT) {
        const auto unit = static_cast<UnitType>(random() % 5);
        samples.emplace_back(unit, std::uniform_real_distribution<float>(1, 999)(random));
    }
    return samples;
}

bool IsSame(bool result, bool yardstick) {
    return result == yardstick;
}

bool IsSame(const BigNumber& result, const MapNumber& yardstick) {
    return std::ranges::all_of(std::views::iota(0, Resource::UnitMap::LAST + 1), [&](int index) {
        return result.GetUnit(static_cast<UnitType>(index)) == yardstick.GetUnit(static_cast<UnitType>(index));
    });
}

template <class Operation>
bool BothFormsAgree() {
    const auto amounts = Samples<BigNumber>();
    const auto maps = Samples<MapNumber>();
    return std::ranges::all_of(std::views::iota(std::size_t{1}, SAMPLE_COUNT), [&](std::size_t i) {
        return IsSame(Operation{}(amounts[i - 1], amounts[i]), Operation{}(maps[i - 1], maps[i]));
    });
}

template <class Operation, class Number>
void Amounts(benchmark::State& state) {
    if (!BothFormsAgree<Operation>()) {
        // With the error set before the loop, the loop runs no iterations.
        state.SkipWithError("BigNumber and its yardstick give different results");
    }
    const auto samples = Samples<Number>();
    std::size_t i = 0;
    // Read after the samples are built, so that their allocations stay out of the count.
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        auto result = Operation{}(samples[i % SAMPLE_COUNT], samples[(i + 1) % SAMPLE_COUNT]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

using Add = std::plus<>;
using Compare = std::less<>;
using Multiply = std::multiplies<>;

BENCHMARK_TEMPLATE(Amounts, Add, BigNumber);
BENCHMARK_TEMPLATE(Amounts, Add, MapNumber);
BENCHMARK_TEMPLATE(Amounts, Compare, BigNumber);
BENCHMARK_TEMPLATE(Amounts, Compare, MapNumber);
BENCHMARK_TEMPLATE(Amounts, Multiply, BigNumber);
BENCHMARK_TEMPLATE(Amounts, Multiply, MapNumber);

}  // namespace
