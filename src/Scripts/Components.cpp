#include "Scripts/Components.h"

#include "Scripts/Orvane/Runtime/Components.h"

namespace Game {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    Orvane::RegisterComponents(registry);
}

}  // namespace Game
