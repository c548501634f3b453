/*
 * Declares the registration of the settings components, with the registry only forward-declared.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Setting {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Setting
