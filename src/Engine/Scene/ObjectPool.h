#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// Keeps returned items for reuse, the latest first.
template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<T()> Create;
        std::function<void(const T&)> OnTake = [](const T&) {};
        std::function<void(const T&)> OnReturn = [](const T&) {};
        std::function<void(const T&)> OnDestroy = [](const T&) {};
        /// Makes returning an item that is already idle an error.
        bool CheckDoubleReturn = true;
        std::size_t Capacity = 10;
        /// An item that is returned while this many are idle is destroyed.
        std::size_t MaxIdle = 10000;
    };

    explicit ObjectPool(Options options) : _options(std::move(options)) { _idle.reserve(_options.Capacity); }

    std::size_t IdleCount() const { return _idle.size(); }

    T Take() {
        if (_idle.empty()) {
            _idle.push_back(_options.Create());
        }
        T item = std::move(_idle.back());
        _idle.pop_back();
        _options.OnTake(item);
        return item;
    }

    void Return(T item) {
        if (_options.CheckDoubleReturn && std::find(_idle.begin(), _idle.end(), item) != _idle.end()) {
            throw std::logic_error("An item was returned to its pool twice.");
        }
        _options.OnReturn(item);
        if (_idle.size() < _options.MaxIdle) {
            _idle.push_back(std::move(item));
        } else {
            _options.OnDestroy(item);
        }
    }

    /// Destroys the idle items.
    void Clear() {
        for (const T& item : std::exchange(_idle, {})) {
            _options.OnDestroy(item);
        }
    }

private:
    Options _options;
    std::vector<T> _idle;
};

}  // namespace Engine
