/*
 * Checks a list and a queue that keep their items ordered by priority, the lowest number first,
 * and by arrival among equals. Both fill through an item and a priority; the list is read by
 * walking or copying it, the queue by taking its front item. A change to the list ends the walks
 * that are under way.
 */
#include "Scripts/Orvane/Runtime/Foundation/Collections/PriorityList.h"
#include "Scripts/Orvane/Runtime/Foundation/Collections/PriorityQueue.h"

#include <gmock/gmock.h>

#include <climits>
#include <string>

namespace {

using namespace Orvane;
using testing::ThrowsMessage;

PriorityList<char> ListOf(std::initializer_list<std::pair<char, int>> entries) {
    PriorityList<char> list;
    for (const auto& [item, priority] : entries) {
        list.Add(item, priority);
    }
    return list;
}

std::string Spelled(const PriorityCollection<char>& items) {
    return {items.begin(), items.end()};
}

// The extreme priorities matter: a comparison by subtraction would overflow on INT_MIN and INT_MAX
// and put them in the wrong place.
TEST(PriorityListTest, SortsByPriorityAndThenByArrival) {
    EXPECT_EQ(Spelled(ListOf({{'z', INT_MAX}, {'A', 0}, {'B', 0}, {'C', -1}, {'D', 5}, {'E', 0}, {'a', INT_MIN}})),
              "aCABEDz");
}

TEST(PriorityListTest, RemovesTheFrontMostOccurrenceOnly) {
    // The sorted order is A (0), B (1), A (2), so the A that was added last is removed first.
    auto list = ListOf({{'A', 2}, {'B', 1}, {'A', 0}});
    EXPECT_TRUE(list.Remove('A'));
    EXPECT_EQ(Spelled(list), "BA");
    EXPECT_TRUE(list.Remove('A'));
    EXPECT_FALSE(list.Remove('A'));
    EXPECT_EQ(Spelled(list), "B");
}

TEST(PriorityListTest, AChangeDuringAWalkFailsItsNextStep) {
    const std::function<void(PriorityList<char>&)> changes[] = {
        [](auto& list) { list.Add('C', 9); }, [](auto& list) { list.Remove('A'); }, [](auto& list) { list.Clear(); }};
    for (const auto& change : changes) {
        auto list = ListOf({{'A', 0}, {'B', 0}});
        auto walk = list.begin();
        // Even the C of priority 9, which lands behind the position of the walk, makes it fail.
        change(list);
        EXPECT_THROW(++walk, std::logic_error);
    }
}

TEST(PriorityListTest, CopiesOutOnlyWhenEverythingFits) {
    const auto list = ListOf({{'B', 1}, {'A', 0}});
    std::string array = "...";
    EXPECT_THROW(list.CopyTo(array, -1), std::out_of_range);
    // Index 4 lies outside an array of three. Index 2 lies inside but leaves one slot for two
    // items, hence the other exception. Index 1 fits exactly.
    EXPECT_THROW(list.CopyTo(array, 4), std::out_of_range);
    EXPECT_THAT([&] { list.CopyTo(array, 2); },
                ThrowsMessage<std::invalid_argument>("array does not have enough space."));
    list.CopyTo(array, 1);
    EXPECT_EQ(array, ".AB");
}

TEST(PriorityQueueTest, HandsOutTheFrontItemUntilItIsEmpty) {
    PriorityQueue<char> queue;
    queue.Enqueue('Y', 1);
    queue.Enqueue('Z', 1);
    queue.Enqueue('X', 0);
    EXPECT_EQ(queue.Peek(), 'X');
    // Braces evaluate their elements from left to right, so the three calls happen in order; as
    // function arguments they could run in any order.
    EXPECT_EQ((std::string{queue.Dequeue(), queue.Dequeue(), queue.Dequeue()}), "XYZ");
    EXPECT_THAT([&] { queue.Peek(); },
                ThrowsMessage<std::logic_error>("Peek can not be called when the queue is empty."));
    EXPECT_THAT([&] { queue.Dequeue(); },
                ThrowsMessage<std::logic_error>("Dequeue can not be called when the queue is empty."));
}

}  // namespace
