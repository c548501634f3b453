#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Notification {

/// Makes the red-dot badge known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Notification
