/*
 * Ties each field of a layer's description, and the list of layers in the component that holds
 * them, to the key it is bound under.
 */
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLayerConfig.h"

#include "Engine/Scene/Fields.h"

namespace Orvane {

void ContainerLayerConfig::Bind(Engine::Fields& fields) {
    fields.Add("name", name);
    fields.Add("layerType", layerType);
    fields.Add("overrideSorting", overrideSorting);
    fields.Add("sortingLayer", sortingLayer);
    fields.Add("orderInLayer", orderInLayer);
}

void ContainerLayerSettings::Bind(Engine::Fields& fields) {
    fields.Add("containerLayers", containerLayers);
}

}  // namespace Orvane
