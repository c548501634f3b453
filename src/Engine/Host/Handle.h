#pragma once

#include <memory>

namespace Engine {

template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* resource) const {
        Free(resource);
    }
};

/// Owns a resource of a C library, which `Free` releases.
template <class T, auto Free>
using Handle = std::unique_ptr<T, Freer<Free>>;

}  // namespace Engine
