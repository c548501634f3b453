/*
 * Declares the registration call, with a forward declaration because only a reference is needed.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Booster {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Booster
