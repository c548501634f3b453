/*
 * Fits the shared summon screen to items by naming the dialogs for total buffs and odds and
 * supplying the item service.
 */
#include "Scripts/Item/UI/ScreenItem.h"

#include "Scripts/Item/ItemService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"

namespace Item {

using UI::ModalType;

ScreenItem::ScreenItem()
    : SummonScreen("itemElementSample", ModalType::modal_item_total_buffs, ModalType::modal_item_rate) {}

Collectible::CollectibleService& ScreenItem::Service() const {
    return PlayerService::ItemService();
}

void ScreenItem::OnElementClick(int itemId) {
    // ModalItemDetail::Initialize reads the id back as argument 0, an int.
    UIService::OpenModal(ModalType::modal_item_detail, {.Args = Orvane::Args{itemId}});
}

}  // namespace Item
