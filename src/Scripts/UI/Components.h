#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UI {

/// Makes the interface's root, the UI kit and the menus known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace UI
