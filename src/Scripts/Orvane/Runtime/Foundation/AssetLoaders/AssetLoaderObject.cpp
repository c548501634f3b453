/*
 * Puts asset loaders behind scene components: Bind exposes the settings, and Loader carries them
 * over to the wrapped loader before a load or release is forwarded to it.
 */
#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/AssetLoaderObject.h"

#include "Engine/Scene/Fields.h"

namespace Orvane {

void AddressableAssetLoaderObject::Bind(Engine::Fields& fields) {
    fields.Add("suppressErrorLogOnRelease", _suppressErrorLogOnRelease);
}

IAssetLoader& AddressableAssetLoaderObject::Loader() {
    // Copied on every call, so a changed field takes effect at the next load or release.
    _loader.SuppressErrorLogOnRelease = _suppressErrorLogOnRelease;
    return _loader;
}

void PreloadedAssetLoaderObject::KeyAssetPair::Bind(Engine::Fields& fields) {
    fields.Add("keySource", KeySource);
    fields.Add("key", Key);
    fields.AddOptional("asset", Asset);
}

std::string PreloadedAssetLoaderObject::KeyAssetPair::GetKey() const {
    if (KeySource == KeySourceType::InputField) {
        return Key;
    }
    // Without an asset the key is empty, and Loader leaves the pair out.
    return Asset ? Asset->Name : "";
}

void PreloadedAssetLoaderObject::Bind(Engine::Fields& fields) {
    fields.Add("preloadedObjects", _preloadedObjects);
}

IAssetLoader& PreloadedAssetLoaderObject::Loader() {
    // A template's components get no hooks, so the table is filled on first use.
    if (_loader.PreloadedObjects.empty()) {
        // Once an entry exists the list is not read again, so later changes to the pairs have no
        // effect.
        for (const KeyAssetPair& pair : _preloadedObjects) {
            if (std::string key = pair.GetKey(); !key.empty()) {
                _loader.PreloadedObjects.emplace(std::move(key), pair.Asset);
            }
        }
    }
    return _loader;
}

}  // namespace Orvane
