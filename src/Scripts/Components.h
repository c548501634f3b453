#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

/// Makes every component of the game known to templates. Each feature lists its own in its Components.cpp.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Game
