#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace MainQuest {

/// Makes the quest bar known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace MainQuest
