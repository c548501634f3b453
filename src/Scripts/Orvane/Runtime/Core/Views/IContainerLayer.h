#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLayerConfig.h"
#include "Scripts/Orvane/Runtime/Foundation/Link.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Canvas;
}

namespace Orvane {

class IContainerLayerManager;

/// One full-screen canvas of the UI, holding views of one kind.
class IContainerLayer {
public:
    virtual ~IContainerLayer() = default;
    virtual const std::string& LayerName() const = 0;
    virtual ContainerLayerType LayerType() const = 0;
    virtual IContainerLayerManager* ContainerLayerManager() const = 0;
    virtual Engine::Canvas* Canvas() const = 0;
};

/// Holds the layers of a UI in the order in which they were added.
class IContainerLayerManager {
public:
    virtual ~IContainerLayerManager() = default;

    virtual const std::vector<Link<IContainerLayer>>& ContainerLayers() const = 0;
    /// Makes the layer's object the manager's last child. A layer that it holds already is left alone.
    virtual void Add(Link<IContainerLayer> layer) = 0;
    /// The layer's object stays where it is.
    virtual bool Remove(const Link<IContainerLayer>& layer) = 0;
    /// Removes and destroys every layer.
    virtual void Clear() = 0;

    /// The first layer that is a T, and has the name if one is given. A miss is logged.
    template <class T>
    T* Find(std::optional<std::string_view> layerName = {}) const {
        T* layer = Search<T>(layerName);
        if (!layer) {
            Engine::Log::Error(layerName ? std::string{"Cannot find layer "}.append(*layerName)
                                         : std::string{"Cannot find layer of type "}.append(Engine::TypeName<T>()));
        }
        return layer;
    }

    template <class T>
    bool TryFind(T*& layer) const {
        layer = Search<T>(std::nullopt);
        return layer != nullptr;
    }

    template <class T>
    bool TryFind(std::string_view layerName, T*& layer) const {
        layer = Search<T>(layerName);
        return layer != nullptr;
    }

private:
    template <class T>
    T* Search(std::optional<std::string_view> layerName) const {
        for (const auto& layer : ContainerLayers()) {
            if (T* match = dynamic_cast<T*>(layer.Get()); match && (!layerName || layer->LayerName() == *layerName)) {
                return match;
            }
        }
        return nullptr;
    }
};

}  // namespace Orvane
