/*
 * Declares the function that registers the money components, with the registry only
 * forward-declared.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Money {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Money
