/*
 * Adds the countdown label and the tick service that drives it to the engine's registry together.
 */
#include "Scripts/TimeManager/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/TimeManager/TimeRemainUI.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

namespace TimeManager {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<TimeRemainUI, TimeUpdateService>();
}

}  // namespace TimeManager
