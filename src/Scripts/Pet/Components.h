/*
 * Declares the call that adds the pets' components to a registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Pet {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Pet
