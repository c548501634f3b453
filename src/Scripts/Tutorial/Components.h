#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Tutorial {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Tutorial
