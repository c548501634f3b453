#pragma once

#include "Scripts/Orvane/Runtime/Core/Views/IContainerLayer.h"
#include "Scripts/Orvane/Runtime/Core/Views/View.h"

namespace Orvane {

/// The view whose children are the container layers.
class ContainerLayerManager : public View, public IContainerLayerManager {
public:
    const std::vector<Link<IContainerLayer>>& ContainerLayers() const override { return _containerLayers; }
    void Add(Link<IContainerLayer> layer) override;
    bool Remove(const Link<IContainerLayer>& layer) override;
    void Clear() override;

private:
    std::vector<Link<IContainerLayer>> _containerLayers;
};

/// The manager at the root of the game's UI.
class GlobalContainerLayerManager final : public ContainerLayerManager {
public:
    /// Null before the manager's start and after its destruction.
    static GlobalContainerLayerManager* Root();

private:
    void OnStart() override;
};

}  // namespace Orvane
