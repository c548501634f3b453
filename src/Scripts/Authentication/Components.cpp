/*
 * Hands both account dialogs, and the panel of which the conflict dialog holds two, to the
 * component registry in a single call.
 */
#include "Scripts/Authentication/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Authentication/UI/DataConflictElement.h"
#include "Scripts/Authentication/UI/ModalDataConflict.h"
#include "Scripts/Authentication/UI/ModalSaveLoad.h"

namespace Authentication {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<DataConflictElement, ModalDataConflict, ModalSaveLoad>();
}

}  // namespace Authentication
