#pragma once

#include <cstdint>

namespace Engine {

/// The run's source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max) {
        const std::int64_t count = std::int64_t{max} - min;
        return count <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
    }

    /// From `min` to `max`, both included.
    float Range(float min, float max) {
        constexpr std::uint64_t STEPS = (1 << 24) - 1;
        return min + (max - min) * (static_cast<float>(Next() & STEPS) / STEPS);
    }

    /// 64 random bits (SplitMix64).
    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

private:
    std::uint64_t _state;
};

}  // namespace Engine
