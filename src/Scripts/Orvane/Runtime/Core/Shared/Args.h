#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane {

/// The values that whoever opens a view hands to its lifecycle: `Args{1, std::string("x")}`. Copies share the values.
/// A string literal is kept as a std::string.
class Args {
public:
    Args() = default;
    template <class... Values>
        requires(sizeof...(Values) > 0 && (!std::same_as<std::remove_cvref_t<Values>, Args> && ...))
    explicit(sizeof...(Values) == 1) Args(Values&&... values) {
        auto list = std::make_shared<std::vector<std::any>>();
        (list->push_back(Box(std::forward<Values>(values))), ...);
        _values = std::move(list);
    }

    std::size_t Size() const { return _values ? _values->size() : 0; }
    bool IsEmpty() const { return Size() == 0; }

    /// Throws std::out_of_range when there is no such value, and std::bad_any_cast when it is not exactly a T.
    template <class T>
    const T& Get(std::size_t index) const {
        if (index >= Size()) {
            throw std::out_of_range("The view was given no argument " + std::to_string(index) + ".");
        }
        return std::any_cast<const T&>((*_values)[index]);
    }

    /// Null where Get would throw.
    template <class T>
    const T* TryGet(std::size_t index) const {
        return index < Size() ? std::any_cast<T>(&(*_values)[index]) : nullptr;
    }

private:
    template <class Value>
    static std::any Box(Value&& value) {
        if constexpr (std::is_same_v<std::decay_t<Value>, const char*>) {
            return std::string{value};
        } else {
            return std::any(std::forward<Value>(value));
        }
    }

    std::shared_ptr<const std::vector<std::any>> _values;
};

}  // namespace Orvane
