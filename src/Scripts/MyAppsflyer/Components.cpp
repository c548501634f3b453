/*
 * Registers the attribution listener as a component with the registry that the caller provides.
 */
#include "Scripts/MyAppsflyer/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/MyAppsflyer/AppsflyerListener.h"

namespace MyAppsflyer {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<AppsflyerListener>();
}

}  // namespace MyAppsflyer
