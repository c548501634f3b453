#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane {

class ContainerLayerSettings;
class GlobalContainerLayerManager;
class WayfarerSettings;

/// Brings the view framework to life on the object of a root canvas. When it is created it installs its settings as
/// the default ones, and when it starts it makes the layers that its layer settings list.
class WayfarerLauncher : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// The parent of the layers, on the launcher's own object.
    const Engine::Ref<Orvane::GlobalContainerLayerManager>& GlobalContainerLayerManager() const { return _manager; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<WayfarerSettings> wayfarerSettings;
    Engine::Ref<ContainerLayerSettings> containerLayerSettings;
    Engine::Ref<Orvane::GlobalContainerLayerManager> _manager;
};

}  // namespace Orvane
