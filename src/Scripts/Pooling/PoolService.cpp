/*
 * Keeps one holder per template, in one map by instance id and in another by asset path, so a
 * template used both ways has two pools. Giving back needs neither key, as the copy itself names
 * its holder.
 */
#include "Scripts/Pooling/PoolService.h"

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Scene.h"

namespace Pooling {

using Engine::App;
using Engine::Ref;
using Engine::SceneObject;

Ref<SceneObject> PoolService::Spawn(const Ref<SceneObject>& prefab) {
    return prefab ? PoolOf(*prefab).Spawn() : nullptr;
}

Ref<SceneObject> PoolService::Spawn(const std::string& addressablePath) {
    return PoolOf(addressablePath).Spawn();
}

Ref<SceneObject> PoolService::SpawnNotAddToPool(const std::string& addressablePath) {
    const auto prefab = App().Assets().Load<SceneObject>(addressablePath);
    return prefab ? &App().Scene().Instantiate(*prefab) : nullptr;
}

void PoolService::DeSpawn(const Ref<SceneObject>& instance) {
    // An inactive object counts as given back already. Returning it twice could lend one copy to
    // two users.
    if (!instance || !instance->IsActiveSelf()) {
        return;
    }
    // A copy from SpawnNotAddToPool has no identifier, so it takes the other branch and stays in
    // the scene, inactive.
    if (const auto* identifier = instance->GetComponent<PoolIdentifier>(); identifier && identifier->poolHolder) {
        identifier->poolHolder->DeSpawn(*instance);
    } else {
        instance->SetActive(false);
    }
}

void PoolService::Warm(const Ref<SceneObject>& prefab) {
    if (prefab) {
        PoolOf(*prefab).Warm();
    }
}

void PoolService::Warm(const std::string& addressablePath) {
    PoolOf(addressablePath).Warm();
}

void PoolService::ReleaseAll() {
    for (auto& [id, pool] : _dictionary) {
        pool.Dispose();
    }
    for (auto& [key, pool] : _addressableDictionary) {
        pool.Dispose();
    }
    _dictionary.clear();
    _addressableDictionary.clear();
}

PoolHolder& PoolService::PoolOf(const SceneObject& prefab) {
    // Builds a holder, and so warms it, only when the id is new; a second call finds the first
    // one.
    return _dictionary.try_emplace(prefab.InstanceId(), &prefab).first->second;
}

PoolHolder& PoolService::PoolOf(const std::string& addressablePath) {
    // A path without an asset gets an entry too, so the load is tried once until ReleaseAll.
    return _addressableDictionary.try_emplace(addressablePath, addressablePath).first->second;
}

}  // namespace Pooling
