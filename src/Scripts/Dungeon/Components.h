/*
 * Declares the function that registers the Dungeon module's components with a registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Dungeon {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Dungeon
