#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UnlockFeature {

/// Makes the feature lock known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace UnlockFeature
