/*
 * Prepares the view framework in two steps. OnCreate checks the settings, installs the defaults
 * and fetches or adds the layer manager; OnStart then walks the configured layers and creates a
 * container of the matching kind under that manager.
 */
#include "Scripts/Orvane/Runtime/Core/Launcher/WayfarerLauncher.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityContainer.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalContainer.h"
#include "Scripts/Orvane/Runtime/Core/Screens/ScreenContainer.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLayerManager.h"

namespace Orvane {

void WayfarerLauncher::Bind(Engine::Fields& fields) {
    fields.AddOptional("wayfarerSettings", wayfarerSettings);
    fields.AddOptional("containerLayerSettings", containerLayerSettings);
}

void WayfarerLauncher::OnCreate() {
    if (!wayfarerSettings) {
        throw Engine::DeadReference("wayfarerSettings");
    }
    if (!containerLayerSettings) {
        throw Engine::DeadReference("containerLayerSettings");
    }
    // Comes after both checks, so a launcher with a missing reference throws before it has
    // replaced the default settings.
    WayfarerSettings::SetDefaultSettings(wayfarerSettings);
    _manager = SceneObjectExtensions::GetOrAddComponent<Orvane::GlobalContainerLayerManager>(Node());
}

void WayfarerLauncher::OnStart() {
    if (!_manager) {
        return;
    }
    // Containers are created in the order of the list, and each gets the launcher's own settings
    // rather than looking up the defaults.
    for (const ContainerLayerConfig& config : containerLayerSettings->GetContainerLayers()) {
        switch (config.layerType) {
        case ContainerLayerType::Activity: ActivityContainer::Create(config, *_manager, wayfarerSettings); break;
        case ContainerLayerType::Screen: ScreenContainer::Create(config, *_manager, wayfarerSettings); break;
        case ContainerLayerType::Modal: ModalContainer::Create(config, *_manager, wayfarerSettings); break;
        }
    }
}

}  // namespace Orvane
