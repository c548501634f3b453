#pragma once

#include "Engine/Application.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/Scene.h"

#include <concepts>
#include <string>

/// Reaches the services that are scene components. A scene may bring its own; otherwise one is made on first use.
namespace SingleBehaviour {

/// Only EveryScenes outlives a scene load; with the others the next call finds or makes a new instance.
enum class Lifetime { Default, SingleScene, EveryScenes };

template <class T>
struct Holder {
    Engine::Ref<T> Instance;
};

template <std::derived_from<Engine::Component> T>
T& Of(Lifetime lifetime = Lifetime::EveryScenes) {
    Engine::Ref<T>& instance = Engine::App().Instance<Holder<T>>().Instance;
    if (!instance) {
        Engine::Scene& scene = Engine::App().Scene();
        T* found = scene.FindByType<T>();
        instance = found ? found : &scene.Create({}).AddComponent<T>();
        if (lifetime == Lifetime::EveryScenes) {
            instance->Node().KeepAcrossScenes();
        }
        instance->Node().Name = std::string{"[Singleton] "}.append(Engine::TypeName<T>());
    }
    return *instance;
}

}  // namespace SingleBehaviour
