#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Utils {

/// Makes the small shared components known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Utils
