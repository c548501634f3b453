/*
 * Lists the gift-code feature's component types; a new one has to be added here.
 */
#include "Scripts/GiftCode/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/GiftCode/GiftCodeUI.h"

namespace GiftCode {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<GiftCodeUI>();
}

}  // namespace GiftCode
