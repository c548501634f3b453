#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Tutorial {

/// Makes the tutorial's board known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Tutorial
