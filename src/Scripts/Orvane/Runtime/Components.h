#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

/// Makes the view framework's components known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
