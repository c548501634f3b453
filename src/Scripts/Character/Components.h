/*
 * Declares the one call that registers this namespace's components.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Character {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Character
