/*
 * Adds PoolService alone: PoolHolder is no component, and PoolIdentifier is attached in code.
 */
#include "Scripts/Pooling/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Pooling/PoolService.h"

namespace Pooling {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<PoolService>();
}

}  // namespace Pooling
