/*
 * Fits the shared collectible card to items by supplying the name "itemIcon" and the service
 * behind it.
 */
#pragma once

#include "Scripts/Collectible/UI/CollectibleElement.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Player/PlayerService.h"

namespace Item {

/// The card of one item.
class ItemElement final : public Collectible::CollectibleElement {
public:
    ItemElement() : CollectibleElement("itemIcon") {}

private:
    // The narrower return type needs the full definition of ItemService, hence its include.
    const ItemService& Service() const override { return PlayerService::ItemService(); }
};

}  // namespace Item
