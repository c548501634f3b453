/*
 * Registers Initialize, which lives in the global namespace, together with ScreenLoading in a
 * single call.
 */
#include "Scripts/Player/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Player/Initialize.h"
#include "Scripts/Player/ScreenLoading.h"

namespace Player {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<Initialize, ScreenLoading>();
}

}  // namespace Player
