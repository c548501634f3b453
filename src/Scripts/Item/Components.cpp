/*
 * Registers the item feature's card, dialogs and screen. ItemSummary is not among them, because it
 * is a plain member of ModalItemDetail and not a component.
 */
#include "Scripts/Item/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Item/UI/ItemElement.h"
#include "Scripts/Item/UI/ModalItemDetail.h"
#include "Scripts/Item/UI/ModalItemRate.h"
#include "Scripts/Item/UI/ModalItemTotalBuffs.h"
#include "Scripts/Item/UI/ScreenItem.h"

namespace Item {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ItemElement, ModalItemDetail, ModalItemRate, ModalItemTotalBuffs, ScreenItem>();
}

}  // namespace Item
