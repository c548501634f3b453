#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Cheat {

/// Makes the developer's button and panels known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Cheat
