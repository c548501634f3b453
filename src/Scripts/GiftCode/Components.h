#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace GiftCode {

/// Makes the gift-code box known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace GiftCode
