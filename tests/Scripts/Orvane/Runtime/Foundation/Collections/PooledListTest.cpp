/*
 * Checks a list that rents its backing array from a pool: growth, trimming, ownership, edits,
 * searches, argument checks and the pools themselves. Most edits and ownership checks run on
 * ExactPool, which counts the arrays that are out and throws on every return, so a passing test
 * also shows that the list survives a failing pool. Iterators serve as change detectors: an edit
 * makes a running walk throw, while a refused call must leave it usable.
 */
#include "Scripts/Orvane/Runtime/Foundation/Collections/PooledList.h"

#include "Scripts/Orvane/Runtime/Foundation/Collections/Pool.h"
#include "Support/StageTest.h"

#include <forward_list>

// Compiles the operations that no test calls too.
template class Orvane::PooledList<std::string>;

namespace {

using namespace Orvane;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Letters = PooledList<char>;

/// Claims exactly the length that is asked for, or the shortest that it has, but really holds only a few items.
struct ExactPool : ArrayPool<char> {
    // The claimed length may exceed the 32 items that are really allocated, so capacities of over
    // a billion can be tested without the memory. In return, a test must keep its items within 32,
    // and the list must touch no slot beyond those it uses.
    Array Rent(int length) override {
        ++Lent;
        return {std::make_unique<char[]>(32), std::max(length, Shortest)};
    }
    // The count drops before the throw, so Lent stays right although the caller sees a failure. As
    // lists also return arrays while they are destroyed, an exception that escaped there would end
    // the program.
    void Return(Array, bool) override {
        --Lent;
        throw std::runtime_error("full");
    }
    int Lent = 0;
    // Lower bound for the claimed length; it imitates a pool whose smallest array is longer than
    // the request.
    int Shortest = 0;
};

std::string Spelled(const Letters& list) {
    return {list.begin(), list.end()};
}

bool IsVowel(char letter) {
    return "aeiou"sv.find(letter) != std::string_view::npos;
}

class PooledListTest : public Testing::StageTest {
protected:
    void SetUp() override { Boot(); }

    // Shared with the lists and held by the fixture, so Lent can still be read after the last list
    // is gone.
    std::shared_ptr<ExactPool> pool = std::make_shared<ExactPool>();
};

TEST_F(PooledListTest, GrowsFromFourByDoublingUpToTheLongestArray) {
    Letters list(pool);
    std::vector<int> capacities;
    for (int i = 0; i < 10; ++i) {
        capacities.push_back(list.Capacity());
        list.Add('a');
    }
    // Each value is read before its Add: the first Add makes 4 slots, the fifth makes 8 and the
    // ninth makes 16.
    EXPECT_THAT(capacities, ElementsAre(0, 4, 4, 4, 4, 8, 8, 8, 8, 16));
    // Doubling 16 falls far short, so the request itself becomes the capacity. From there,
    // doubling passes the longest array and is cut to MaxLength. A request beyond even MaxLength
    // is handed to the pool unchanged.
    EXPECT_EQ(list.EnsureCapacity(0x50000000), 0x50000000);
    EXPECT_EQ(list.EnsureCapacity(0x50000001), SystemArray::MaxLength);
    EXPECT_EQ(list.EnsureCapacity(SystemArray::MaxLength + 1), SystemArray::MaxLength + 1);
    // Every growth gave the previous array back, so just the current one is out.
    EXPECT_EQ(pool->Lent, 1);
}

TEST_F(PooledListTest, ShrinksOnlyWhenThatGainsRoom) {
    Letters list(10, pool);
    list.AddRange("abcdefghi"sv);
    // Nine items in ten slots are too close to full for a smaller array to be worth it.
    list.TrimExcess();
    EXPECT_EQ(list.Capacity(), 10);
    list.RemoveAt(8);
    // Now eight items would justify a trim, but the pool has nothing shorter than 16, which is
    // longer than the present 10, so the list keeps its array.
    pool->Shortest = 16;
    list.TrimExcess();
    EXPECT_EQ(list.Capacity(), 10);
    pool->Shortest = 0;
    list.TrimExcess();
    EXPECT_EQ(list.Capacity(), 8);
    EXPECT_EQ(Spelled(list), "abcdefgh");
    list.Clear();
    list.TrimExcess();
    // An empty list holds no array after a trim. The count of 0 also shows that the attempt which
    // gained nothing left no array out.
    EXPECT_EQ(pool->Lent, 0);
}

TEST_F(PooledListTest, EveryArrayGoesBackOnceWhoeverOwnsItLast) {
    {
        Letters list("abc"sv, pool);
        list.Dispose();
        // A second Dispose must not return the array again, which would bring Lent to -1. The list
        // stays usable: the next Add rents anew.
        list.Dispose();
        EXPECT_EQ(pool->Lent, 0);
        list.Add('d');
        Letters heir("xyz"sv, pool);
        // The array of "xyz" has to go back as heir takes over the one with "d"; Lent would be 2
        // if the assignment dropped it. The emptied list then has nothing to return at the end of
        // the scope.
        heir = Letters(std::move(list));
        EXPECT_EQ(Spelled(heir), "d");
        EXPECT_EQ(pool->Lent, 1);
    }
    EXPECT_EQ(pool->Lent, 0);
}

TEST_F(PooledListTest, TheSharedPoolReusesArraysAndKeepsNoItemAlive) {
    const auto item = std::make_shared<int>();
    const void* firstArray = nullptr;
    {
        PooledList<std::shared_ptr<int>> list(std::vector(4, item));
        firstArray = &list[0];
        list.RemoveRange(2, 2);
        // The local pointer and two items are left of five owners: removed slots are cleared at
        // once, not when the array goes back.
        EXPECT_EQ(item.use_count(), 3);
    }
    EXPECT_EQ(item.use_count(), 1);
    const PooledList<std::shared_ptr<int>> second(std::vector(2, item));
    // The request for two items is served with the array that held four, which shows that it went
    // back to the shared pool.
    EXPECT_EQ(&second[0], firstArray);
}

TEST_F(PooledListTest, EditsKeepTheOrderOfTheRestAndEndRunningWalks) {
    // Every edit starts from "bead". An insertion at index 4, the count, appends. The forward_list
    // has no size to ask for, and inserting the list into itself must use its content from before
    // the edit, giving b + bead + ead.
    const std::pair<std::function<void(Letters&)>, const char*> cases[] = {
        {[](Letters& l) { l.Insert(4, 'x'); }, "beadx"},
        {[](Letters& l) { l.Set(1, 'x'); }, "bxad"},
        {[](Letters& l) { l.InsertRange(1, "xy"sv); }, "bxyead"},
        {[](Letters& l) { l.InsertRange(1, std::forward_list{'x', 'y'}); }, "bxyead"},
        {[](Letters& l) { l.InsertRange(1, l); }, "bbeadead"},
        {[](Letters& l) { l.AddRange(Letters{}); }, "bead"},
        {[](Letters& l) { l.Remove('e'); }, "bad"},
        {[](Letters& l) { l.RemoveRange(0, 2); }, "ad"},
        {[](Letters& l) { EXPECT_EQ(l.RemoveAll(IsVowel), 2); }, "bd"},
        {[](Letters& l) { l.Reverse(1, 3); }, "bdae"},
        {[](Letters& l) { l.Sort(0, 3); }, "abed"},
        {[](Letters& l) { l.Sort([](char x, char y) { return y - x; }); }, "edba"},
    };
    for (const auto& [edit, expected] : cases) {
        Letters list("bead"sv, pool);
        auto walk = list.begin();
        edit(list);
        EXPECT_EQ(Spelled(list), expected);
        // Holds for every case, including the AddRange of an empty list, which changes no item but
        // still ends the walk.
        EXPECT_THAT([&] { ++walk; }, ThrowsMessage<std::logic_error>("Collection was modified during enumeration."));
    }
}

TEST_F(PooledListTest, SearchesStayWithinTheirRange) {
    const Letters list("banana"sv);
    EXPECT_EQ(list.IndexOf('a', 2), 3);
    // Only indexes 0 and 1 are searched, and the first n is at 2.
    EXPECT_EQ(list.IndexOf('n', 0, 2), -1);
    EXPECT_EQ(list.LastIndexOf('n'), 4);
    // Backward searches count down from their start: three items from index 3 are 3, 2 and 1, so
    // the b at 0 is just missed.
    EXPECT_EQ(list.LastIndexOf('b', 3, 3), -1);
    EXPECT_EQ(list.FindLastIndex(4, IsVowel), 3);
    EXPECT_EQ(Spelled(list.FindAll(IsVowel)), "aaa");
    EXPECT_EQ(Spelled(list.GetRange(1, 3)), "ana");
    PooledList<bool> vowels;
    list.ConvertAll(vowels, IsVowel);
    EXPECT_THAT(vowels.ToArray(), ElementsAre(false, true, false, true, false, true));

    const Letters empty;
    char found = 'x';
    EXPECT_FALSE(empty.TryFindLast(IsVowel, found));
    // A failed search overwrites the output with the default value instead of leaving it as it
    // was.
    EXPECT_EQ(found, '\0');
    // The default start, the last index, does not exist in an empty list; the search must answer
    // -1 and not refuse the call.
    EXPECT_EQ(empty.LastIndexOf('a'), -1);
    EXPECT_TRUE(empty.TrueForAll(IsVowel));
}

// The ranges are off by as little as possible: index 3 is refused by RemoveAt but would be allowed
// for an insertion, and from index 1 only two items can be searched in either direction. AddRange
// refuses a PooledList that has items, although it accepts an empty one.
TEST_F(PooledListTest, ARefusedCallNamesItsFaultAndChangesNothing) {
    const std::pair<std::function<void(Letters&)>, const char*> cases[] = {
        {[](Letters&) { Letters{-1}; }, "The number must be non-negative. Parameter name: capacity"},
        {[](Letters& l) { l.SetCapacity(2); }, "below the current Count. Parameter name: value"},
        {[](Letters& l) { l.RemoveAt(3); }, "less than the size of the collection. Parameter name: index"},
        {[](Letters& l) { l.Insert(4, 'x'); }, "Insertion index was out of the range of valid values."},
        {[](Letters& l) { l.InsertRange(4, "x"sv); }, "or equal to the size of the collection. Parameter name: index"},
        {[](Letters& l) { l.IndexOf('a', 1, 3); }, "Argument 'count' was out of the range of valid values."},
        {[](Letters& l) { l.LastIndexOf('a', 1, 3); }, "larger than the size of the collection. Parameter name: count"},
        {[](Letters& l) { l.FindLastIndex(3, IsVowel); }, "Parameter name: startIndex"},
        {[](Letters& l) { l.RemoveRange(2, 2); }, "Invalid offset length."},
        {[](Letters& l) { l.RemoveAll(nullptr); }, "cannot be null. Parameter name: match"},
        {[](Letters& l) { l.AddRange(Letters("x"sv)); }, "cannot be copied out"},
        {[](Letters& l) { *l.end(); }, "Invalid enumerator state: enumeration cannot proceed."},
    };
    // One list serves all cases, so a call that changed anything before it threw would spoil the
    // later ones.
    Letters list("abc"sv);
    const auto walk = list.begin();
    for (const auto& [call, message] : cases) {
        EXPECT_THAT([&] { call(list); }, ThrowsMessage<std::logic_error>(HasSubstr(message)));
    }
    // The walk from before the calls still runs to the end, so none of them counted as a
    // modification.
    EXPECT_EQ(std::string(walk, list.end()), "abc");
    EXPECT_EQ(ThrowHelper::GetArgumentName(ExceptionArgument{64}), "codePoint");
    // A value without a name is printed as its number.
    EXPECT_EQ(ThrowHelper::GetArgumentName(ExceptionArgument{65}), "65");
}

// The pool belongs to the type, not to the test, so this relies on no other code having left an
// int in it.
TEST_F(PooledListTest, AnInstancePoolHandsOutTheLongestIdleFirst) {
    auto& shared = Pool<int>::Shared();
    for (const int value : {1, 2, 3}) {
        shared.Return(std::make_unique<int>(value));
    }
    EXPECT_EQ(*shared.Rent(), 1);
    EXPECT_EQ(*shared.Rent(), 2);
    // Init drops the 3 that is still idle, and the reference obtained earlier remains usable.
    // Renting from the empty pool creates a new int with the value 0.
    Pool<int>::Init();
    EXPECT_EQ(*shared.Rent(), 0);
}

}  // namespace
