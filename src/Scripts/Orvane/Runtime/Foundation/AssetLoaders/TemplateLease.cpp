/*
 * Ties a template's load to the lifetime of an object: the constructor starts it, WaitUntilLoaded
 * reports its outcome, and the destructor releases it. Instantiate needs a load that succeeded, so
 * wait first.
 */
#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/TemplateLease.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/Scene.h"

namespace Orvane {

// The load goes through _loader, since the parameter has been moved from by then; _loader must
// stay declared before _handle.
TemplateLease::TemplateLease(Link<IAssetLoader> loader, const std::string& resourcePath, bool loadAsync)
    : _loader(std::move(loader)),
      _handle(loadAsync ? _loader->LoadAsync<Engine::SceneObject>(resourcePath)
                        : _loader->Load<Engine::SceneObject>(resourcePath)) {}

TemplateLease::~TemplateLease() {
    // The link may be empty by now, and then there is no loader to give the load back to.
    if (_loader) {
        _loader->Release(_handle->Id());
    }
}

Engine::Task<> TemplateLease::WaitUntilLoaded() {
    while (!_handle->IsDone()) {
        co_await Engine::NextFrame();
    }
    if (_handle->Status() == AssetLoadStatus::Failed) {
        std::rethrow_exception(_handle->OperationException());
    }
}

Engine::SceneObject& TemplateLease::Instantiate() const {
    return Engine::App().Scene().Instantiate(*_handle->Result());
}

}  // namespace Orvane
