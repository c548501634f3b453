#pragma once

#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/IAssetLoader.h"
#include "Scripts/Orvane/Runtime/Foundation/Link.h"

namespace Engine {
class SceneObject;
}

namespace Orvane {

/// A load of a view's template that is given back to its loader when the lease ends, however that comes about.
class TemplateLease final : public Engine::Object {
public:
    TemplateLease(Link<IAssetLoader> loader, const std::string& resourcePath, bool loadAsync);
    ~TemplateLease() override;

    /// Looks once a frame until the load is over, and fails with its error. A finished load costs no frame.
    Engine::Task<> WaitUntilLoaded();
    /// A copy of the loaded template, at the scene's root.
    Engine::SceneObject& Instantiate() const;

private:
    Link<IAssetLoader> _loader;
    std::shared_ptr<AssetLoadHandle<Engine::SceneObject>> _handle;
};

}  // namespace Orvane
