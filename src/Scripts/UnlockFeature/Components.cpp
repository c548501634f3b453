/*
 * Adds UIUnlockFeature, the one component of this module, to the registry the caller passes in.
 */
#include "Scripts/UnlockFeature/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/UnlockFeature/UIUnlockFeature.h"

namespace UnlockFeature {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<UIUnlockFeature>();
}

}  // namespace UnlockFeature
