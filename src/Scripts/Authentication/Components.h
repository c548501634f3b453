#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Authentication {

/// Makes the save and data-conflict dialogs known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Authentication
