#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine {

/// Tells whether an Object still exists, also after its memory is gone. An empty one tells of nothing alive.
class Lifeline {
public:
    Lifeline() = default;
    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> _alive;
};

/// Anything that others may outlive: a scene object, a component, an asset, a service. It can be the target of a Ref
/// and the owner of listeners and tweens, and a coroutine that is its member ends with it.
class Object {
public:
    Object() { _lifeline._alive = std::make_shared<bool>(true); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

    bool IsAlive() const { return _lifeline.IsAlive(); }
    const Lifeline& Life() const { return _lifeline; }

protected:
    /// Ends the object for everyone who refers to it, ahead of the release of its memory.
    void MarkDestroyed() { *_lifeline._alive = false; }

private:
    Lifeline _lifeline;
};

[[noreturn]] void ThrowDeadReference(const char* signature);

/// Refers to an Object without owning it. It is false once the target is destroyed, and following it then throws
/// DeadReference. T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifeline{}) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}
    /// Refers to a part or an interface of `owner`.
    Ref(T* target, const Object& owner) : _target(target), _life(owner.Life()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    const Lifeline& Life() const { return _life; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) {
            ThrowDeadReference(__PRETTY_FUNCTION__);
        }
        return target;
    }

    /// The target as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _life;
};

}  // namespace Engine
