#pragma once

#include "Engine/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Orvane/Runtime/Foundation/Collections/PooledList.h"

#include <map>
#include <string>
#include <string_view>

namespace Orvane {

/// Finds the containers of one kind, by name or from something inside them. Every miss is logged as an error.
template <class Container>
class ContainerLookup {
public:
    static Engine::Ref<Container> Find(std::string_view containerName) {
        const Engine::Ref<Container> container = Registered(containerName);
        if (!container) {
            Engine::Log::Error("Cannot find any " + KindName() + " by name `" + std::string{containerName} + "`");
        }
        return container;
    }

    static bool TryFind(std::string_view containerName, Engine::Ref<Container>& container) {
        container = Find(containerName);
        return static_cast<bool>(container);
    }

    /// The nearest container on the object or above it.
    static Engine::Ref<Container> Of(const Engine::SceneObject& transform, bool useCache = true) {
        auto& cache = Cache().ByTransform;
        if (const auto found = cache.find(transform.InstanceId()); useCache && found != cache.end()) {
            return found->second.Holder;
        }
        const Engine::Ref<Container> container = transform.GetComponentInParent<Container>();
        if (container) {
            Forget(cache, [](const Answer& answer) { return !answer.Asker.IsAlive(); });
            cache[transform.InstanceId()] = {transform.Life(), container};
        } else {
            Engine::Log::Error("Cannot find any parent " + KindName() + " component");
        }
        return container;
    }

    /// Forgets every container. A run starts out that way.
    static void Init() { Cache() = {}; }

protected:
    static Engine::Ref<Container> Registered(std::string_view name) {
        const auto found = Cache().ByName.find(name);
        return found == Cache().ByName.end() ? nullptr : found->second;
    }

    static void RegisterName(const std::string& name, Container& container) { Cache().ByName[name] = container; }

    static void Unregister(const Container& container) {
        Forget(Cache().ByName, [&](const Engine::Ref<Container>& holder) { return holder == &container; });
        Forget(Cache().ByTransform, [&](const Answer& answer) { return answer.Holder == &container; });
    }

    static std::string KindName() { return std::string{Engine::TypeName<Container>()}; }

private:
    struct Answer {
        Engine::Lifeline Asker;
        Engine::Ref<Container> Holder;
    };

    struct Caches {
        std::map<std::string, Engine::Ref<Container>, std::less<>> ByName;
        std::map<int, Answer> ByTransform;
    };

    static Caches& Cache() { return Engine::App().Instance<Caches>(); }

    /// Drops the entries whose value `forgets` picks. Their keys are gathered first, in a list from the pool that is
    /// sized to the map up front, so that it never grows.
    template <class Map, class Predicate>
    static void Forget(Map& map, Predicate forgets) {
        PooledList<typename Map::key_type> keys(static_cast<int>(map.size()));
        for (const auto& [key, value] : map) {
            if (forgets(value)) {
                keys.Add(key);
            }
        }
        for (const auto& key : keys) {
            map.erase(key);
        }
    }
};

}  // namespace Orvane
