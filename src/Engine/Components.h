#pragma once

namespace Engine {

class ComponentRegistry;

/// Makes the engine's own components known to templates.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace Engine
