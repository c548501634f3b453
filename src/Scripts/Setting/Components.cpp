/*
 * Adds the settings dialog and its switch to the component registry in a single call.
 */
#include "Scripts/Setting/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Setting/ModalSetting.h"
#include "Scripts/Setting/SwitchToggle.h"

namespace Setting {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ModalSetting, SwitchToggle>();
}

}  // namespace Setting
