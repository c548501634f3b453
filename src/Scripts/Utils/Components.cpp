/*
 * Hands the four component classes included here to the registry in a single call and keeps no
 * state itself.
 */
#include "Scripts/Utils/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Utils/CheatObject.h"
#include "Scripts/Utils/ClickableText.h"
#include "Scripts/Utils/HideMe.h"
#include "Scripts/Utils/SortLayer.h"

namespace Utils {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CheatObject, ClickableText, HideMe, SortLayer>();
}

}  // namespace Utils
