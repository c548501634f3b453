/*
 * Adds the tutorial's one component type to the registry; further ones belong here too.
 */
#include "Scripts/Tutorial/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Tutorial/ActivityTutorialDialog.h"

namespace Tutorial {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ActivityTutorialDialog>();
}

}  // namespace Tutorial
