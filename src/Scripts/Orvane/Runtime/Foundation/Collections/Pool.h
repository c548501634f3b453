#pragma once

#include "Engine/Application.h"

#include <deque>
#include <memory>
#include <utility>

namespace Orvane {

/// A store of idle instances of one type, handed out again in the order of their return. It resets nothing: whoever
/// rents resets what it needs.
template <class T>
class Pool {
public:
    /// This run's pool of T.
    static Pool& Shared() { return Engine::App().Instance<Pool>(); }
    /// Drops the idle instances of the shared pool.
    static void Init() { Shared()._queue.clear(); }

    std::unique_ptr<T> Rent() {
        if (_queue.empty()) {
            return std::make_unique<T>();
        }
        std::unique_ptr<T> instance = std::move(_queue.front());
        _queue.pop_front();
        return instance;
    }

    void Return(std::unique_ptr<T> instance) { _queue.push_back(std::move(instance)); }

private:
    std::deque<std::unique_ptr<T>> _queue;
};

}  // namespace Orvane
