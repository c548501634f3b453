/*
 * Adds the badge component to the registry, so that templates can carry it.
 */
#include "Scripts/Notification/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Notification/NotificationObject.h"

namespace Notification {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<NotificationObject>();
}

}  // namespace Notification
