#pragma once

#include "Engine/Application.h"
#include "Engine/Core/Errors.h"

#include <functional>
#include <memory>

/// Reaches the services that are plain classes. Each exists once per run, from its first use to the end of the run.
namespace Singleton {

template <class T>
T& Of() {
    return Engine::App().Instance<T>();
}

/// Calls `instantiator` only when there is no T yet. Throws ArgumentNull for an empty one in any case.
template <class T>
T& Of(const std::function<std::shared_ptr<T>()>& instantiator) {
    if (!instantiator) {
        throw Engine::ArgumentNull("instantiator");
    }
    T* instance = Engine::App().FindInstance<T>();
    return instance ? *instance : Engine::App().Install<T>(instantiator());
}

}  // namespace Singleton
