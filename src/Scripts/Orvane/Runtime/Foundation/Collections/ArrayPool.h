#pragma once

#include "Engine/Application.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane {

namespace SystemArray {
/// The longest array that a list grows to on its own.
inline constexpr int MaxLength = 0x7FFFFFC7;
}  // namespace SystemArray

/// Lends arrays to pooled lists. Short ones come in powers of two and are kept for the next borrower; long ones are
/// made to measure and freed.
template <class T>
class ArrayPool {
public:
    struct Array {
        std::unique_ptr<T[]> Items;
        int Length = 0;
    };

    virtual ~ArrayPool() = default;

    /// This run's pool of arrays of T. A list that holds it may outlive the run.
    static std::shared_ptr<ArrayPool> Shared() { return Engine::App().Instance<SharedSlot>().Pool; }

    /// An array of at least that length, which may hold stale values.
    virtual Array Rent(int minimumLength) {
        const int length = minimumLength > LONGEST_KEPT
                               ? minimumLength
                               : static_cast<int>(std::bit_ceil<unsigned>(std::max(minimumLength, SHORTEST)));
        const auto idle = std::ranges::find(_idle, length, &Array::Length);
        if (idle == _idle.end()) {
            return {std::make_unique<T[]>(length), length};
        }
        Array array = std::move(*idle);
        _idle.erase(idle);
        return array;
    }

    virtual void Return(Array array, bool clear) {
        if (array.Length > LONGEST_KEPT || std::ranges::count(_idle, array.Length, &Array::Length) >= KEPT_PER_LENGTH) {
            return;
        }
        if (clear) {
            std::generate_n(array.Items.get(), array.Length, [] { return T{}; });
        }
        _idle.push_back(std::move(array));
    }

private:
    static constexpr int SHORTEST = 16;
    static constexpr int LONGEST_KEPT = 1 << 16;
    static constexpr int KEPT_PER_LENGTH = 8;

    struct SharedSlot {
        std::shared_ptr<ArrayPool> Pool = std::make_shared<ArrayPool>();
    };

    std::vector<Array> _idle;
};

}  // namespace Orvane
