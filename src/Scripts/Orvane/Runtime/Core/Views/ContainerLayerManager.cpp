/*
 * Keeps the list of layers in step with the scene: adding a layer also hangs its object under the
 * manager, and clearing destroys the objects, while removal touches the list alone. The root
 * manager enters itself in a slot kept by the application when it starts, and Root reads it from
 * there.
 */
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLayerManager.h"

#include "Engine/Application.h"
#include "Scripts/Orvane/Runtime/Foundation/RectTransformExtensions.h"
#include "Scripts/Orvane/Runtime/Foundation/TransformExtensions.h"

#include <algorithm>
#include <utility>

namespace Orvane {
namespace {

struct RootSlot {
    Engine::Ref<GlobalContainerLayerManager> Root;
};

}  // namespace

void ContainerLayerManager::Add(Link<IContainerLayer> layer) {
    if (!layer) {
        throw Engine::ArgumentNull("layer");
    }
    // Returning here also keeps the order of the children: adding A, B, A leaves A before B.
    if (std::ranges::count(_containerLayers, layer) > 0) {
        return;
    }
    _containerLayers.push_back(layer);
    if (Engine::Ref<Engine::SceneObject> transform; TransformExtensions::TryGetTransform(*layer, transform)) {
        RectTransformExtensions::AddChild(Node(), transform.Get());
    }
}

bool ContainerLayerManager::Remove(const Link<IContainerLayer>& layer) {
    if (!layer) {
        throw Engine::ArgumentNull("layer");
    }
    // A copy, because the caller's link may be the list's own.
    return std::erase(_containerLayers, Link<IContainerLayer>{layer}) > 0;
}

void ContainerLayerManager::Clear() {
    // Goes from the last layer to the first. A link that has died is popped with nothing to
    // destroy.
    for (; !_containerLayers.empty(); _containerLayers.pop_back()) {
        Engine::Ref<Engine::SceneObject> transform;
        if (const auto& layer = _containerLayers.back();
            layer && TransformExtensions::TryGetTransform(*layer, transform)) {
            transform->Destroy();
        }
    }
}

GlobalContainerLayerManager* GlobalContainerLayerManager::Root() {
    return Engine::App().Instance<RootSlot>().Root.Get();
}

void GlobalContainerLayerManager::OnStart() {
    Engine::App().Instance<RootSlot>().Root = this;
}

}  // namespace Orvane
