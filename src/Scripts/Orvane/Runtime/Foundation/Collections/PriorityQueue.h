#pragma once

#include "Scripts/Orvane/Runtime/Foundation/Collections/PriorityCollection.h"

#include <stdexcept>
#include <utility>

namespace Orvane {

/// A queue that hands out the item of the smallest priority first, and equals in the order of their arrival.
template <class T>
class PriorityQueue : public PriorityCollection<T> {
public:
    void Enqueue(T item, int priority) { this->Insert(std::move(item), priority); }

    const T& Peek() const {
        if (this->_nodes.empty()) {
            throw std::logic_error("Peek can not be called when the queue is empty.");
        }
        return this->_nodes.front().Item;
    }

    T Dequeue() {
        if (this->_nodes.empty()) {
            throw std::logic_error("Dequeue can not be called when the queue is empty.");
        }
        return this->Take(this->_nodes.begin());
    }
};

}  // namespace Orvane
