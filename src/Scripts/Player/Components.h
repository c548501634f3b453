/*
 * Declares the call that registers this module's components; a forward declaration of the registry
 * suffices.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Player {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Player
