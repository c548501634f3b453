/*
 * Declares the registration call for the preview modals, without including the registry's header.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Preview {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Preview
