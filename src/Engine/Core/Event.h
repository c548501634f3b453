#pragma once

#include "Engine/Core/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// A list of listeners, each of which ends with its owner. While the event is being raised, listeners may be added
/// (they wait for the next time) and removed (they are skipped), and the event itself may be destroyed. An exception of
/// a listener reaches whoever raised the event.
template <class... Args>
class Event {
public:
    /// `listener` is a member function of `owner` or any callable.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Append(owner->Life(), [owner, listener](Args... args) { (owner->*listener)(args...); });
        } else {
            Append(owner->Life(), std::move(listener));
        }
    }

    /// Removes every listener of that owner.
    void Remove(const Object* owner) {
        for (const auto& entry : Entries()) {
            if (entry->Owner == owner->Life()) {
                entry->Owner = {};
            }
        }
    }

    void Clear() {
        for (const auto& entry : Entries()) {
            entry->Owner = {};
        }
    }

    bool HasListeners() const {
        return std::any_of(Entries().begin(), Entries().end(),
                           [](const auto& entry) { return entry->Owner.IsAlive(); });
    }

    void Invoke(Args... args) const {
        if (const auto entries = _entries) {
            for (const auto& entry : *entries) {
                if (entry->Owner.IsAlive()) {
                    entry->Call(args...);
                }
            }
        }
    }

private:
    struct Entry {
        Lifeline Owner;
        std::function<void(Args...)> Call;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    const List& Entries() const {
        static const List none;
        return _entries ? *_entries : none;
    }

    // A list is never changed once made, so a running Invoke keeps walking the one that it started with.
    void Append(const Lifeline& owner, std::function<void(Args...)> call) {
        auto next = std::make_shared<List>(Entries());
        std::erase_if(*next, [](const auto& entry) { return !entry->Owner.IsAlive(); });
        next->push_back(std::make_shared<Entry>(Entry{owner, std::move(call)}));
        _entries = std::move(next);
    }

    std::shared_ptr<const List> _entries;
};

}  // namespace Engine
