#pragma once

#include "Scripts/Orvane/Runtime/Foundation/Collections/PriorityCollection.h"

#include <algorithm>
#include <utility>

namespace Orvane {

/// A list that keeps its items sorted by priority, smallest first. Every view holds its lifecycle listeners in one.
template <class T>
class PriorityList : public PriorityCollection<T> {
public:
    /// The item goes behind every item of equal priority. It may be held more than once.
    void Add(T item, int priority) { this->Insert(std::move(item), priority); }

    /// Removes the front-most equal item; false when there is none.
    bool Remove(const T& item) {
        const auto found = std::ranges::find_if(this->_nodes, [&](const auto& node) { return node.Item == item; });
        if (found == this->_nodes.end()) {
            return false;
        }
        this->Take(found);
        return true;
    }
};

}  // namespace Orvane
