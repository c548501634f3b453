#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <span>
#include <stdexcept>
#include <utility>

namespace Orvane {

/// What the priority list and the priority queue have in common: items sorted by priority, smallest first, with items
/// of equal priority in the order of their arrival. Stepping an iterator after the collection has changed throws
/// std::logic_error, so whoever may change it while walking walks a copy.
template <class T>
class PriorityCollection {
protected:
    struct Node {
        T Item;
        int Priority;
    };
    using Nodes = std::list<Node>;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const PriorityCollection& owner, Nodes::const_iterator node)
            : _owner(&owner), _node(node), _version(owner._version) {}

        const T& operator*() const {
            RequireUnchanged();
            return _node->Item;
        }
        Iterator& operator++() {
            RequireUnchanged();
            ++_node;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator{*this}); }
        bool operator==(const Iterator& other) const { return _node == other._node; }

    private:
        void RequireUnchanged() const {
            if (_version != _owner->_version) {
                throw std::logic_error("Collection was modified during enumeration.");
            }
        }

        const PriorityCollection* _owner = nullptr;
        Nodes::const_iterator _node;
        unsigned _version = 0;
    };

    Iterator begin() const { return {*this, _nodes.begin()}; }
    Iterator end() const { return {*this, _nodes.end()}; }
    int Count() const { return static_cast<int>(_nodes.size()); }

    void Clear() {
        ++_version;
        _nodes.clear();
    }

    /// Copies the items into `array` from `index` on; nothing is copied when they do not fit.
    void CopyTo(std::span<T> array, int index) const {
        if (index < 0 || index > std::ssize(array)) {
            throw std::out_of_range("index");
        }
        if (std::ssize(array) - index < Count()) {
            throw std::invalid_argument("array does not have enough space.");
        }
        std::copy(begin(), end(), array.begin() + index);
    }

protected:
    void Insert(T item, int priority) {
        const auto later = std::ranges::find_if(_nodes, [&](const Node& node) { return node.Priority > priority; });
        _nodes.insert(later, Node{std::move(item), priority});
        ++_version;
    }

    T Take(Nodes::iterator node) {
        T item = std::move(node->Item);
        _nodes.erase(node);
        ++_version;
        return item;
    }

    Nodes _nodes;

private:
    unsigned _version = 0;
};

}  // namespace Orvane
