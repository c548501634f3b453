/*
 * Declares the one function that registers the campaign's components.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Campaign {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Campaign
