#include "Scripts/UI/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/UI/Buttons/ButtonExtent.h"
#include "Scripts/UI/Buttons/ButtonText.h"
#include "Scripts/UI/TutorialHand.h"

namespace UI {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ButtonExtent, ButtonText, TutorialHand>();
}

}  // namespace UI
