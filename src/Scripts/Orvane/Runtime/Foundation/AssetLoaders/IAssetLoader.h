#pragma once

#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/AssetLoadHandle.h"

#include <memory>
#include <string>

namespace Orvane {

/// Where the framework gets its templates from. Every load is given back, by its id, to the loader that made it.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    /// The handle is done when this returns.
    template <class T>
    std::shared_ptr<AssetLoadHandle<T>> Load(const std::string& key) {
        return Begin<T>(key, false);
    }

    template <class T>
    std::shared_ptr<AssetLoadHandle<T>> LoadAsync(const std::string& key) {
        return Begin<T>(key, true);
    }

    virtual void Release(AssetLoadHandleId id) = 0;

    /// What the two loads come down to: numbers the handle, and completes it now or, if `async`, possibly later.
    virtual void StartLoad(const std::shared_ptr<AssetLoadHandle<>>& handle, const std::string& key, bool async) = 0;

private:
    template <class T>
    std::shared_ptr<AssetLoadHandle<T>> Begin(const std::string& key, bool async) {
        auto handle = std::make_shared<AssetLoadHandle<T>>();
        StartLoad(handle, key, async);
        return handle;
    }
};

}  // namespace Orvane
