#pragma once

#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/SceneObject.h"

#include <string>

namespace Pooling {

/// The pool of one template. Its idle copies wait in the scene, inactive.
class PoolHolder final : public Engine::Object {
public:
    explicit PoolHolder(Engine::Ref<const Engine::SceneObject> poolKey);
    /// A key without an asset gives a pool that hands out nothing.
    explicit PoolHolder(const std::string& addressablePath);

    Engine::Ref<Engine::SceneObject> Spawn();
    void DeSpawn(Engine::SceneObject& instance);
    /// Destroys the idle copies.
    void Dispose();
    /// Rasterises what the copies will show.
    void Warm() const;

private:
    using Item = Engine::Ref<Engine::SceneObject>;

    Item CreatePooledItem();

    Engine::Ref<const Engine::SceneObject> _poolKey;
    Engine::ObjectPool<Item> _pool;
};

/// Names the pool that its object came from.
class PoolIdentifier final : public Engine::Component {
public:
    Engine::Ref<PoolHolder> poolHolder;
};

}  // namespace Pooling
