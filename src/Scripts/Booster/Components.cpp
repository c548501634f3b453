/*
 * Hands the booster UI's component types to the registry in one call; BoosterIconActive comes from
 * BoosterButton.h, which declares both classes.
 */
#include "Scripts/Booster/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Booster/UI/BoosterButton.h"
#include "Scripts/Booster/UI/BoosterElement.h"
#include "Scripts/Booster/UI/ModalBooster.h"

namespace Booster {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ModalBooster, BoosterElement, BoosterButton, BoosterIconActive>();
}

}  // namespace Booster
