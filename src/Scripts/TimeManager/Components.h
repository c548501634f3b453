#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace TimeManager {

/// Makes the tick service and the countdown label known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace TimeManager
