#pragma once

#include "Scripts/Collectible/UI/SummonRateModal.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Player/PlayerService.h"

namespace Item {

/// The odds of an item summon.
class ModalItemRate final : public Collectible::SummonRateModal {
private:
    const ItemService& Service() const override { return PlayerService::ItemService(); }
};

}  // namespace Item
