#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Orvane/Runtime/Foundation/SortingLayerId.h"

#include <string>
#include <vector>

namespace Orvane {

enum class ContainerLayerType { Modal, Screen, Activity };

/// Describes one layer of the UI.
struct ContainerLayerConfig {
    void Bind(Engine::Fields& fields);

    /// Names the layer's object, and is what callers find the container by.
    std::string name;
    ContainerLayerType layerType = ContainerLayerType::Modal;
    /// Whether the layer's canvas takes the two values below.
    bool overrideSorting = false;
    SortingLayerId sortingLayer;
    int orderInLayer = 0;
};

/// The layers of the UI in the order in which they are made. It stands on the root of a template.
class ContainerLayerSettings final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    const std::vector<ContainerLayerConfig>& GetContainerLayers() const { return containerLayers; }

private:
    std::vector<ContainerLayerConfig> containerLayers;
};

}  // namespace Orvane
