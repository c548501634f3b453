/*
 * Registers the two modals that PreviewService opens, one for items and one for pets.
 */
#include "Scripts/Preview/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Preview/ModalPreviewItem.h"
#include "Scripts/Preview/ModalPreviewPet.h"

namespace Preview {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ModalPreviewItem, ModalPreviewPet>();
}

}  // namespace Preview
