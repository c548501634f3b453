#pragma once

#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/IAssetLoader.h"

#include <map>

namespace Engine {
struct AssetRequest;
class SceneObject;
}  // namespace Engine

namespace Orvane {

/// What the two loaders over the engine's asset store share: one open request for each load that is not yet released.
class StoreAssetLoader : public IAssetLoader {
protected:
    std::shared_ptr<Engine::AssetRequest> Open(AssetLoadHandle<>& handle, std::string storeKey, bool async);
    /// False when no such load is open.
    bool Close(AssetLoadHandleId id);

private:
    std::map<AssetLoadHandleId, std::shared_ptr<Engine::AssetRequest>> _controlIdToHandles;
    std::uint32_t _nextControlId = 0;
};

/// Loads assets by their key.
class AddressableAssetLoader final : public StoreAssetLoader {
public:
    void StartLoad(const std::shared_ptr<AssetLoadHandle<>>& handle, const std::string& key, bool async) override;
    /// An id that is not open is logged as an error.
    void Release(AssetLoadHandleId id) override;

    bool SuppressErrorLogOnRelease = false;
};

/// Loads assets by their path below assets/builtin. A blocking load of an asset of another type throws.
class ResourcesAssetLoader final : public StoreAssetLoader {
public:
    void StartLoad(const std::shared_ptr<AssetLoadHandle<>>& handle, const std::string& key, bool async) override;
    void Release(AssetLoadHandleId id) override { Close(id); }
};

/// Hands out assets that were registered beforehand, always at once. A load of an asset of another type throws.
class PreloadedAssetLoader final : public IAssetLoader {
public:
    void StartLoad(const std::shared_ptr<AssetLoadHandle<>>& handle, const std::string& key, bool async) override;
    void Release(AssetLoadHandleId) override {}
    /// Registers the object under its name; throws when that is taken.
    void AddObject(Engine::SceneObject& object);

    std::map<std::string, Engine::Ref<Engine::Object>> PreloadedObjects;

private:
    std::uint32_t _nextControlId = 0;
};

}  // namespace Orvane
