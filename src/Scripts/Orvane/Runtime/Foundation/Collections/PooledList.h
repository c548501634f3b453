/*
 * Implements a list over a rented array, in which the first _size slots hold the items and the
 * rest may hold stale values. Public methods check their arguments and then rely on a few private
 * steps: OpenGap makes room, Truncate drops the tail, and ReplaceArray swaps the array and returns
 * the old one. Searches by value end in FindIndex or FindLastIndex. Changes to the items raise
 * _version, which iterators compare with the value they were made with.
 */
#pragma once

#include "Scripts/Orvane/Runtime/Foundation/Collections/ArrayPool.h"
#include "Scripts/Orvane/Runtime/Foundation/Collections/ThrowHelper.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane {

/// A growable list that rents its array from a pool and gives it back when it outgrows it or ends, so that short-lived
/// lists stop allocating once the pool is warm. It can be moved but never copied. A refused call changes nothing, and
/// using an iterator after the list has changed throws std::logic_error.
template <class T>
class PooledList {
public:
    /// Null stands for the shared pool.
    using PoolPtr = std::shared_ptr<ArrayPool<T>>;
    using Predicate = std::function<bool(const T&)>;
    /// Negative, zero or positive as the first item sorts before, with or after the second.
    using Comparison = std::function<int(const T&, const T&)>;

    // The length asked for at the first growth. The pool may give more: the shared one rounds 4 up
    // to 16.
    static constexpr int DefaultCapacity = 4;

    // Reads through the list by index instead of holding a pointer into the array. The list must
    // outlive it and stay at the same address.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const PooledList& list, int index) : _list(&list), _index(index), _version(list._version) {}

        const T& operator*() const {
            _list->RequireVersion(_version);
            // The end is tested against the current size, so dereferencing end() throws instead of
            // reading a stale slot.
            if (_index >= _list->_size) {
                ThrowHelper::ThrowInvalidOperationException_InvalidOperation_EnumOpCantHappen();
            }
            return _list->Data()[_index];
        }
        Iterator& operator++() {
            _list->RequireVersion(_version);
            ++_index;
            return *this;
        }
        // An advanced copy replaces this iterator, and exchange hands back the old position.
        Iterator operator++(int) { return std::exchange(*this, ++Iterator{*this}); }
        // Only positions are compared, so the result means something only for iterators of the
        // same list.
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const PooledList* _list = nullptr;
        int _index = 0;
        unsigned _version = 0;
    };

    PooledList() : PooledList(PoolPtr{}) {}
    explicit PooledList(PoolPtr pool) : _pool(pool ? std::move(pool) : ArrayPool<T>::Shared()) {}

    explicit PooledList(int capacity, PoolPtr pool = nullptr) : PooledList(std::move(pool)) {
        RequireNonNegative(capacity, Argument::capacity);
        SetCapacity(capacity);
    }

    // Pooled lists are excluded so that a moved list reaches the move constructor and an attempted
    // copy does not compile.
    template <std::ranges::input_range Range>
        requires(!std::is_same_v<std::remove_cvref_t<Range>, PooledList>)
    explicit PooledList(Range&& collection, PoolPtr pool = nullptr) : PooledList(std::move(pool)) {
        if constexpr (std::ranges::sized_range<Range>) {
            SetCapacity(static_cast<int>(std::ranges::size(collection)));
        }
        AddRange(collection);
    }

    // The pool is copied, not moved, so the emptied list can still rent and be used again. Raising
    // its version makes iterators on it throw.
    PooledList(PooledList&& other) noexcept
        : _items(std::exchange(other._items, {})), _size(std::exchange(other._size, 0)), _pool(other._pool) {
        ++other._version;
    }

    PooledList& operator=(PooledList&& other) noexcept {
        if (this != &other) {
            // This must come before _pool is replaced, so that the old array returns to the pool
            // it was rented from. The test for self-assignment keeps it from discarding the list's
            // own items.
            Dispose();
            _items = std::exchange(other._items, {});
            _size = std::exchange(other._size, 0);
            _pool = other._pool;
            ++other._version;
        }
        return *this;
    }

    ~PooledList() { Dispose(); }

    /// Gives the array back now. The list stays usable.
    void Dispose() noexcept {
        ReplaceArray({});
        _size = 0;
        ++_version;
    }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, _size}; }
    int Count() const { return _size; }
    static constexpr bool IsReadOnly() { return false; }

    /// May exceed what was asked for, because the pool may hand out a longer array.
    int Capacity() const { return _items.Length; }

    // Leaves _version alone: iterators read by index and go on working over the new array.
    // References obtained from operator[] do not survive the exchange.
    void SetCapacity(int value) {
        Require(value >= _size, Argument::value, Resource::ArgumentOutOfRange_SmallCapacity);
        if (value == Capacity()) {
            return;
        }
        Array rented = value > 0 ? _pool->Rent(value) : Array{};
        // The pool may answer a request to shrink with an array that is no shorter. With 5 items
        // in 16 slots, a request for 5 rents 16 again, so the new array goes back, uncleared
        // because nothing was written to it, and the old one stays.
        if (value < Capacity() && rented.Length >= Capacity()) {
            GiveBack(std::move(rented), false);
            return;
        }
        std::move(Data(), Data() + _size, rented.Items.get());
        ReplaceArray(std::move(rented));
    }

    // Growth at least doubles the array: from 16 slots, a request for 17 asks the pool for 32, and
    // a request for 100 asks for 100.
    int EnsureCapacity(int capacity) {
        RequireNonNegative(capacity, Argument::capacity);
        if (Capacity() < capacity) {
            Grow(capacity);
            ++_version;
        }
        return Capacity();
    }

    /// Shrinks the array when less than nine tenths of it are used.
    void TrimExcess() {
        // The limit is rounded down: 64 slots give 57, so 56 items trigger a request to shrink and
        // 57 do not.
        if (_size < static_cast<int>(Capacity() * 0.9)) {
            SetCapacity(_size);
        }
    }

    const T& operator[](int index) const {
        RequireItemAt(index);
        return Data()[index];
    }

    void Set(int index, T value) {
        RequireItemAt(index);
        Data()[index] = std::move(value);
        ++_version;
    }

    // The item is passed by value, so adding an element of this same list copies it before the
    // array can be replaced.
    void Add(T item) { Insert(_size, std::move(item)); }

    void Insert(int index, T item) {
        Require(index >= 0 && index <= _size, Argument::index, Resource::ArgumentOutOfRange_ListInsert);
        *OpenGap(index, 1) = std::move(item);
    }

    template <std::ranges::input_range Range>
    void AddRange(Range&& collection) {
        InsertRange(_size, collection);
    }

    /// The list may be inserted into itself; any other pooled list must be empty, since none can be copied out.
    template <std::ranges::input_range Range>
    void InsertRange(int index, Range&& collection) {
        RequirePosition(index);
        if constexpr (std::is_same_v<std::remove_cvref_t<Range>, PooledList>) {
            if (&collection == this) {
                // Opening the gap splits the original items, which are then copied from both sides
                // of it. For a, b, c inserted at 1, the gap is slots 1 to 3 and b, c move to 4 and
                // 5; a is copied from the front and b, c from behind, giving a, a, b, c, b, c.
                const int count = _size;
                T* gap = OpenGap(index, count);
                std::copy_n(gap + count, count - index, std::copy_n(Data(), index, gap));
            } else if (collection.Count() > 0) {
                // CopyTo throws before anything has changed, which is how a filled list is
                // refused.
                collection.CopyTo({Data(), Data() + Capacity()}, index);
            }
        } else if constexpr (std::ranges::sized_range<Range>) {
            std::ranges::copy(collection, OpenGap(index, static_cast<int>(std::ranges::size(collection))));
        } else {
            // The length is unknown, so items go in singly. Advancing the index keeps their order,
            // at the price of shifting the tail for each one.
            for (auto&& item : collection) {
                Insert(index++, item);
            }
        }
        // Runs for an empty range too, so iterators made before the call are invalid even if
        // nothing was added.
        ++_version;
    }

    /// Keeps the array.
    void Clear() { Truncate(0); }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void RemoveAt(int index) {
        RequireItemAt(index);
        RemoveRange(index, 1);
    }

    void RemoveRange(int index, int count) {
        RequireRange(index, count);
        if (count > 0) {
            // Closes the hole from the left: removing 2 items at index 1 from a, b, c, d, e moves
            // d and e to slots 1 and 2, and Truncate then drops slots 3 and 4. A count of 0 leaves
            // iterators valid.
            std::move(Data() + index + count, Data() + _size, Data() + index);
            Truncate(_size - count);
        }
    }

    /// Returns how many items were removed.
    int RemoveAll(const Predicate& match) {
        RequireCallable(match, Argument::match);
        // The kept items move forward in their order, and remove_if returns the leftover tail,
        // whose size is the number removed. The predicate must not change the list, because the
        // span was taken beforehand.
        const auto removed = static_cast<int>(std::ranges::remove_if(Items(), std::cref(match)).size());
        if (removed > 0) {
            Truncate(_size - removed);
        }
        return removed;
    }

    // The searches for an index give -1 when they find nothing.
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item, int index = 0) const {
        RequirePosition(index);
        return IndexOf(item, index, _size - index);
    }

    int IndexOf(const T& item, int index, int count) const {
        RequirePosition(index);
        return FindIndex(index, count, [&](const T& held) { return held == item; });
    }

    int LastIndexOf(const T& item) const { return LastIndexOf(item, _size - 1, _size); }

    int LastIndexOf(const T& item, int index) const {
        if (index >= _size) {
            ThrowHelper::ThrowArgumentOutOfRange_IndexMustBeLessException();
        }
        return LastIndexOf(item, index, index + 1);
    }

    /// Searches `count` items backwards from `index`.
    int LastIndexOf(const T& item, int index, int count) const {
        // Comes before the checks because the short form passes index -1 for an empty list, which
        // they would refuse.
        if (_size == 0) {
            return -1;
        }
        RequireNonNegative(index, Argument::index);
        RequireNonNegative(count, Argument::count);
        Require(index < _size, Argument::index, Resource::ArgumentOutOfRange_BiggerThanCollection);
        Require(count <= index + 1, Argument::count, Resource::ArgumentOutOfRange_BiggerThanCollection);
        return FindLastIndex(index, count, [&](const T& held) { return held == item; });
    }

    int FindIndex(const Predicate& match) const { return FindIndex(0, match); }
    int FindIndex(int startIndex, const Predicate& match) const {
        // The clamp keeps the subtraction from overflowing for a very negative start, which the
        // full form then rejects.
        return FindIndex(startIndex, _size - std::max(startIndex, 0), match);
    }

    int FindIndex(int startIndex, int count, const Predicate& match) const {
        if (startIndex < 0 || startIndex > _size) {
            ThrowHelper::ThrowStartIndexArgumentOutOfRange_ArgumentOutOfRange_IndexMustBeLessOrEqual();
        }
        // Subtracting avoids the overflow that startIndex + count could run into. With 5 items,
        // start 3 allows a count of up to 2.
        if (count < 0 || startIndex > _size - count) {
            ThrowHelper::ThrowCountArgumentOutOfRange_ArgumentOutOfRange_Count();
        }
        RequireCallable(match, Argument::match);
        for (int i = startIndex; i < startIndex + count; ++i) {
            if (match((*this)[i])) {
                return i;
            }
        }
        return -1;
    }

    int FindLastIndex(const Predicate& match) const { return FindLastIndex(_size - 1, match); }
    int FindLastIndex(int startIndex, const Predicate& match) const {
        // Limiting the start to _size before adding 1 avoids overflow at the largest int; the full
        // form still rejects such a start.
        return FindLastIndex(startIndex, std::min(startIndex, _size) + 1, match);
    }

    int FindLastIndex(int startIndex, int count, const Predicate& match) const {
        RequireCallable(match, Argument::match);
        // An empty list accepts only -1, the start that the one-argument form computes for it.
        if (_size == 0 ? startIndex != -1 : startIndex < 0 || startIndex >= _size) {
            ThrowHelper::ThrowStartIndexArgumentOutOfRange_ArgumentOutOfRange_IndexMustBeLess();
        }
        if (count < 0 || count > startIndex + 1) {
            ThrowHelper::ThrowCountArgumentOutOfRange_ArgumentOutOfRange_Count();
        }
        // Walks down through count items: start 4 and count 3 visit 4, 3 and 2.
        for (int i = startIndex; i > startIndex - count; --i) {
            if (match((*this)[i])) {
                return i;
            }
        }
        return -1;
    }

    // The searches for an item give T{} when they find nothing.
    T Find(const Predicate& match) const { return ItemOrDefault(FindIndex(match)); }
    T FindLast(const Predicate& match) const { return ItemOrDefault(FindLastIndex(match)); }
    // The result is overwritten with T{} on a miss as well. The returned flag tells a miss from a
    // found item that equals T{}.
    bool TryFind(const Predicate& match, T& result) const { return Fetch(FindIndex(match), result); }
    bool TryFindLast(const Predicate& match, T& result) const { return Fetch(FindLastIndex(match), result); }
    bool Exists(const Predicate& match) const { return FindIndex(match) >= 0; }

    bool TrueForAll(const Predicate& match) const {
        RequireCallable(match, Argument::match);
        return std::all_of(begin(), end(), std::cref(match));
    }

    PooledList FindAll(const Predicate& match) const {
        // The new list draws on the shared pool, even when this one was given another. GetRange
        // does the same.
        PooledList found;
        FindAll(found, match);
        return found;
    }

    /// Appends the matching items to `output`.
    void FindAll(PooledList& output, const Predicate& match) const {
        // If this list is passed as its own output, the loop throws after the first match, because
        // Add has changed the version.
        RequireCallable(match, Argument::match);
        for (const T& item : *this) {
            if (match(item)) {
                output.Add(item);
            }
        }
    }

    /// Appends every item, converted, to `output`.
    template <class Output>
    void ConvertAll(PooledList<Output>& output,
                    const std::type_identity_t<std::function<Output(const T&)>>& converter) const {
        RequireCallable(converter, Argument::converter);
        for (const T& item : *this) {
            output.Add(converter(item));
        }
    }

    void ForEach(const std::function<void(const T&)>& action) const {
        RequireCallable(action, Argument::action);
        // An action that changes the list makes the next step of the iteration throw.
        std::for_each(begin(), end(), std::cref(action));
    }

    PooledList GetRange(int index, int count) const { return PooledList(Slice(index, count)); }
    std::vector<T> ToArray() const { return std::vector<T>(Data(), Data() + _size); }

    /// Always refused: items leave a pooled list through ToArray, GetRange or its iterators.
    [[noreturn]] void CopyTo(std::span<T>, int) const { throw NotImplemented("A pooled list cannot be copied out."); }

    void Reverse() { Reverse(0, _size); }
    void Reverse(int index, int count) {
        std::ranges::reverse(Slice(index, count));
        ++_version;
    }

    // Sorting does not keep the order of equal items.
    void Sort() { Sort(0, _size); }
    void Sort(const Comparison& comparison) { Sort(0, _size, comparison); }

    void Sort(int index, int count) {
        std::ranges::sort(Slice(index, count), std::less<>{});
        ++_version;
    }

    void Sort(int index, int count, const Comparison& comparison) {
        RequireCallable(comparison, Argument::comparison);
        // The comparison must order items consistently, as std::ranges::sort requires; a result of
        // 0 counts as not less.
        std::ranges::sort(Slice(index, count), [&](const T& x, const T& y) { return comparison(x, y) < 0; });
        ++_version;
    }

private:
    using Array = ArrayPool<T>::Array;
    using Argument = ExceptionArgument;
    using Resource = ExceptionResource;

    /// Whether a slot that is left behind could keep something alive.
    static constexpr bool CLEAR_ITEMS = !std::is_trivially_destructible_v<T>;

    static void Require(bool holds, Argument argument, Resource resource) {
        if (!holds) {
            ThrowHelper::ThrowArgumentOutOfRangeException(argument, resource);
        }
    }

    static void RequireNonNegative(int value, Argument argument) {
        Require(value >= 0, argument, Resource::ArgumentOutOfRange_NeedNonNegNum);
    }

    static void RequireCallable(const auto& function, Argument argument) {
        if (!function) {
            ThrowHelper::ThrowArgumentNullException(argument);
        }
    }

    void RequireItemAt(int index) const {
        if (index < 0 || index >= _size) {
            ThrowHelper::ThrowArgumentOutOfRange_IndexMustBeLessException();
        }
    }

    void RequirePosition(int index) const {
        if (index < 0 || index > _size) {
            ThrowHelper::ThrowArgumentOutOfRange_IndexMustBeLessOrEqualException();
        }
    }

    void RequireRange(int index, int count) const {
        if (index < 0) {
            ThrowHelper::ThrowIndexArgumentOutOfRange_NeedNonNegNumException();
        }
        RequireNonNegative(count, Argument::count);
        // Index _size with count 0 passes as an empty range. With 5 items, index 3 and count 3 are
        // refused, since only 2 remain.
        if (_size - index < count) {
            ThrowHelper::ThrowArgumentException(Resource::Argument_InvalidOffLen);
        }
    }

    void RequireVersion(unsigned version) const {
        if (version != _version) {
            ThrowHelper::ThrowInvalidOperationException_InvalidOperation_EnumFailedVersion();
        }
    }

    // Null while no array is rented. It gives write access even from const methods, so those must
    // take care not to change items through it.
    T* Data() const { return _items.Items.get(); }
    std::span<T> Items() const { return Slice(0, _size); }

    std::span<T> Slice(int index, int count) const {
        RequireRange(index, count);
        return {Data() + index, static_cast<std::size_t>(count)};
    }

    T ItemOrDefault(int index) const { return index < 0 ? T{} : (*this)[index]; }

    bool Fetch(int index, T& result) const {
        result = ItemOrDefault(index);
        return index >= 0;
    }

    void Grow(int minimum) {
        // Doubling is done in 64 bits so that it cannot overflow before the cap applies. The
        // minimum wins over both: capacity 0 and minimum 10 request 10.
        const std::int64_t doubled = Capacity() == 0 ? DefaultCapacity : std::int64_t{2} * Capacity();
        SetCapacity(std::max(static_cast<int>(std::min<std::int64_t>(doubled, SystemArray::MaxLength)), minimum));
    }

    /// Moves the items from `index` on up by `count` and returns the first of the slots that are then to be filled.
    T* OpenGap(int index, int count) {
        if (Capacity() - _size < count) {
            Grow(_size + count);
        }
        if (count > 0) {
            // Moves from the back because source and target may overlap. With 3 items, a gap of 2
            // at index 1 takes slots 1 and 2 to 3 and 4. The gap keeps moved-from or stale values
            // until the caller fills it, although _size already includes it.
            std::move_backward(Data() + index, Data() + _size, Data() + _size + count);
        }
        _size += count;
        ++_version;
        return Data() + index;
    }

    // Expects a size no larger than the current one. Dropped slots are overwritten with T{} so
    // that they release what they own; trivially destructible items skip this.
    void Truncate(int size) {
        if constexpr (CLEAR_ITEMS) {
            std::generate(Data() + size, Data() + _size, [] { return T{}; });
        }
        _size = size;
        ++_version;
    }

    void ReplaceArray(Array replacement) noexcept {
        // The replacement is in place before the old array is handed to the pool, so the list does
        // not refer to an array it has given away.
        GiveBack(std::exchange(_items, std::move(replacement)), CLEAR_ITEMS);
    }

    void GiveBack(Array array, bool clear) noexcept {
        if (array.Length == 0) {
            return;
        }
        // The callers include the destructor and are noexcept, so an exception that escaped would
        // end the program.
        try {
            _pool->Return(std::move(array), clear);
        } catch (const std::exception&) {
            // A pool that refuses the array costs nothing but its reuse.
        }
    }

    Array _items;
    // Stays between 0 and the length of _items; the moves and copies above rely on that.
    int _size = 0;
    unsigned _version = 0;
    // Shared ownership keeps the pool alive until the list has returned its array.
    PoolPtr _pool;
};

}  // namespace Orvane
