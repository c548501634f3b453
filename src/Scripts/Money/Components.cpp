/*
 * Registers the balance display as a component with the registry that the caller passes in.
 */
#include "Scripts/Money/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Money/MoneyOwnUI.h"

namespace Money {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<MoneyOwnUI>();
}

}  // namespace Money
