/*
 * Connects a generic object pool to scene objects through three callbacks, which make, deactivate
 * and destroy copies of one template. Each copy carries a link back to its holder, by which
 * PoolService returns it.
 */
#include "Scripts/Pooling/PoolHolder.h"

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"

namespace Pooling {

using Engine::App;
using Engine::Ref;
using Engine::SceneObject;

// The creating callback keeps this pointer, so a holder must stay at its address; the maps of
// PoolService build it in place and never move it.
PoolHolder::PoolHolder(Ref<const SceneObject> poolKey)
    : _poolKey(std::move(poolKey)),
      _pool({.Create = [this] { return CreatePooledItem(); },
             .OnReturn = [](const Item& item) { item->SetActive(false); },
             .OnDestroy =
                 [](const Item& item) {
                     if (item) {
                         item->Destroy();
                     }
                 }}) {
    Warm();
}

PoolHolder::PoolHolder(const std::string& addressablePath)
    : PoolHolder(App().Assets().Load<SceneObject>(addressablePath)) {}

Ref<SceneObject> PoolHolder::Spawn() {
    // An idle copy may have been destroyed along with its parent or its scene.
    Item item;
    // Skips copies that died while idle. Without a template the loop is not entered, so
    // CreatePooledItem never meets an empty key.
    while (!item && _poolKey) {
        item = _pool.Take();
    }
    if (item) {
        item->SetActive(true);
    }
    return item;
}

void PoolHolder::DeSpawn(SceneObject& instance) {
    _pool.Return(instance);
}

void PoolHolder::Dispose() {
    _pool.Clear();
}

void PoolHolder::Warm() const {
    if (_poolKey) {
        App().Renderer().Warm(*_poolKey);
    }
}

PoolHolder::Item PoolHolder::CreatePooledItem() {
    SceneObject& item = App().Scene().Instantiate(*_poolKey);
    item.AddComponent<PoolIdentifier>().poolHolder = this;
    return item;
}

}  // namespace Pooling
