#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Sound {

/// Makes the sound components known to templates.
void RegisterComponents(Engine::ComponentRegistry& registry);

}  // namespace Sound
