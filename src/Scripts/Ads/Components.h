#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Ads {

/// Makes the ad buttons known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Ads
