/*
 * Adds both ad button types to the component registry in a single call.
 */
#include "Scripts/Ads/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Ads/AdX2SpeedButton.h"
#include "Scripts/Ads/ButtonAd.h"

namespace Ads {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<AdX2SpeedButton, ButtonAd>();
}

}  // namespace Ads
