/*
 * Registers the view framework's components in groups: views with their containers, launcher and
 * settings, layer managers, transition animations, and asset loaders. A template can name only
 * components that the registry knows, so a new framework component that templates should carry has
 * to be added here.
 */
#include "Scripts/Orvane/Runtime/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Orvane/Runtime/Core/Activities/Activity.h"
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityManager.h"
#include "Scripts/Orvane/Runtime/Core/Launcher/WayfarerLauncher.h"
#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalBackdrop.h"
#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"
#include "Scripts/Orvane/Runtime/Core/Shared/SimpleTransitionAnimation.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"
#include "Scripts/Orvane/Runtime/Core/Sheets/SheetContainer.h"
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLayerManager.h"
#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/AssetLoaderObject.h"

namespace Orvane {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    // Sheet comes in through the header of SheetContainer; the settings and loader calls below
    // likewise take several types from one header.
    registry.Add<Screen, Modal, ModalBackdrop, Activity, ActivityManager, Sheet, SheetContainer>();
    registry.Add<WayfarerLauncher, WayfarerSettings, ContainerLayerSettings>();
    registry.Add<ContainerLayerManager, GlobalContainerLayerManager>();
    registry.Add<SimpleTransitionAnimationObject, SimpleTransitionAnimationBehaviour>();
    registry.Add<AddressableAssetLoaderObject, ResourcesAssetLoaderObject, PreloadedAssetLoaderObject>();
}

}  // namespace Orvane
