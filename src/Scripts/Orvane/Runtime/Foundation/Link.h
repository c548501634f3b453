#pragma once

#include "Engine/Core/Ref.h"

#include <concepts>
#include <memory>
#include <utility>

namespace Orvane {

/// Holds an implementation of an interface, whichever way it lives: a plain object is shared, and an Engine::Object
/// (a component, mostly) is only referred to, so that the link turns false once that is destroyed.
template <class Interface>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    template <std::derived_from<Interface> T>
    Link(std::shared_ptr<T> shared) : _target(shared.get()), _shared(std::move(shared)) {}
    template <std::derived_from<Interface> T>
        requires std::derived_from<T, Engine::Object>
    Link(T& object) : Link(object, object) {}
    Link(Interface& target, const Engine::Object& owner) : _target(&target), _life(owner.Life()) {}
    template <std::derived_from<Interface> T>
    Link(const Link<T>& other) : _target(other.Get()), _shared(other._shared), _life(other._life) {}

    Interface* Get() const { return _shared || _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    Interface& operator*() const { return *operator->(); }
    /// Throws Engine::DeadReference when the link is false.
    Interface* operator->() const {
        if (!Get()) {
            Engine::ThrowDeadReference(__PRETTY_FUNCTION__);
        }
        return _target;
    }
    bool operator==(const Link& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Link;

    Interface* _target = nullptr;
    std::shared_ptr<Interface> _shared;
    Engine::Lifeline _life;
};

}  // namespace Orvane
