#pragma once

#include "Scripts/Collectible/UI/TotalBuffsModal.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Player/PlayerService.h"

namespace Item {

/// What the player's items add up to.
class ModalItemTotalBuffs final : public Collectible::TotalBuffsModal {
private:
    const ItemService& Service() const override { return PlayerService::ItemService(); }
};

}  // namespace Item
