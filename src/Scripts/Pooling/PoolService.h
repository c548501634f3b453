#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Pooling/PoolHolder.h"

#include <map>
#include <string>

namespace Pooling {

/// Lends out the objects of a battle (units, missiles, effects, gold) and takes them back, so that none is made twice.
/// A pool is made on first use and lasts until the gameplay mode changes. Reach it through SingleBehaviour::Of.
class PoolService final : public Engine::Component {
public:
    /// An active copy, in the state in which it was given back; empty when there is no such template.
    Engine::Ref<Engine::SceneObject> Spawn(const Engine::Ref<Engine::SceneObject>& prefab);
    Engine::Ref<Engine::SceneObject> Spawn(const std::string& addressablePath);
    /// A fresh copy that belongs to no pool.
    Engine::Ref<Engine::SceneObject> SpawnNotAddToPool(const std::string& addressablePath);
    /// An inactive object is left alone, and one from no pool is only deactivated.
    void DeSpawn(const Engine::Ref<Engine::SceneObject>& instance);

    /// Makes the pool and rasterises its template's pictures now, so that the first Spawn does not stall a battle.
    void Warm(const Engine::Ref<Engine::SceneObject>& prefab);
    void Warm(const std::string& addressablePath);

    /// Destroys all pools with their idle copies. Those that are lent out go with their scene.
    void ReleaseAll();

private:
    PoolHolder& PoolOf(const Engine::SceneObject& prefab);
    PoolHolder& PoolOf(const std::string& addressablePath);

    /// By the template's instance id.
    std::map<int, PoolHolder> _dictionary;
    std::map<std::string, PoolHolder> _addressableDictionary;
};

}  // namespace Pooling
