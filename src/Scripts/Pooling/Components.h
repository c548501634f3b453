#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Pooling {

/// Makes the pool service known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Pooling
