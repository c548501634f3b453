/*
 * Runs a pool of ints whose callbacks append a sign and the item to one string, so a single
 * comparison checks the order and number of the calls.
 */
#include "Engine/Scene/ObjectPool.h"

#include <gmock/gmock.h>

namespace {

TEST(ObjectPoolTest, ReusesTheLatestItemAndDestroysWhatExceedsItsLimit) {
    int made = 0;
    std::string calls;
    const auto noting = [&](const char* sign) { return [&, sign](int item) { calls += sign + std::to_string(item); }; };
    Engine::ObjectPool<int> pool({.Create = [&] { return ++made; },
                                  .OnTake = noting("+"),
                                  .OnReturn = noting("-"),
                                  .OnDestroy = noting("x"),
                                  .MaxIdle = 2});
    for (const int item : {pool.Take(), pool.Take(), pool.Take()}) {
        pool.Return(item);
    }
    EXPECT_THROW(pool.Return(1), std::logic_error);
    pool.Take();
    pool.Clear();
    pool.Take();
    // Return(3) finds 1 and 2 already idle, so 3 is destroyed. The refused Return(1) adds no call.
    // Take then hands out 2, Clear destroys 1 and the last Take creates 4.
    EXPECT_EQ(calls, "+1+2+3-1-2-3x3+2x1+4");
}

}  // namespace
