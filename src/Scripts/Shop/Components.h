#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Shop {

/// Makes the shop's screen, cards, dialogs and buttons known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Shop
