#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace DailyQuest {

/// Makes the daily-quest dialog and its rows known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace DailyQuest
