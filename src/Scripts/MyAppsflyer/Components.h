#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace MyAppsflyer {

/// Makes the attribution listener known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace MyAppsflyer
