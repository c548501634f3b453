/*
 * Declares the call that makes the item views known to templates.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Item {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Item
