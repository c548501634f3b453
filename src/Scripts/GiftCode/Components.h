#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace GiftCode {

void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace GiftCode
