/*
 * Adds ModuleUIMainQuest to the engine's registry of components.
 */
#include "Scripts/MainQuest/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/MainQuest/ModuleUIMainQuest.h"

namespace MainQuest {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ModuleUIMainQuest>();
}

}  // namespace MainQuest
