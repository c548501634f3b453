#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Cheat {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Cheat
