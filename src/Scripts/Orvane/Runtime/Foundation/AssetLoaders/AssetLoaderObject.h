#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/AssetLoaders.h"

#include <vector>

namespace Orvane {

/// An asset loader as a component, so that the settings' template can name one.
class AssetLoaderObject : public Engine::Component, public IAssetLoader {
public:
    void StartLoad(const std::shared_ptr<AssetLoadHandle<>>& handle, const std::string& key, bool async) override {
        Loader().StartLoad(handle, key, async);
    }
    void Release(AssetLoadHandleId id) override { Loader().Release(id); }

private:
    /// The loader behind the component, brought up to date with its fields.
    virtual IAssetLoader& Loader() = 0;
};

class AddressableAssetLoaderObject final : public AssetLoaderObject {
public:
    void Bind(Engine::Fields& fields) override;

private:
    IAssetLoader& Loader() override;

    bool _suppressErrorLogOnRelease = false;
    AddressableAssetLoader _loader;
};

class ResourcesAssetLoaderObject final : public AssetLoaderObject {
private:
    IAssetLoader& Loader() override { return _loader; }

    ResourcesAssetLoader _loader;
};

/// Offers the templates that it lists. The first pair with a key wins, and an empty key is skipped.
class PreloadedAssetLoaderObject final : public AssetLoaderObject {
public:
    struct KeyAssetPair {
        enum class KeySourceType { InputField, AssetName };

        void Bind(Engine::Fields& fields);
        std::string GetKey() const;

        KeySourceType KeySource = KeySourceType::AssetName;
        std::string Key;
        Engine::Ref<Engine::SceneObject> Asset;
    };

    void Bind(Engine::Fields& fields) override;

private:
    IAssetLoader& Loader() override;

    std::vector<KeyAssetPair> _preloadedObjects;
    PreloadedAssetLoader _loader;
};

}  // namespace Orvane
