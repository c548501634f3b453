/*
 * Starts an unfinished quest from the item service's total, to which later summon events add.
 */
#include "Scripts/Quest/Kinds/QuestSummonItem.h"

#include "Scripts/Item/ItemService.h"
#include "Scripts/Player/PlayerService.h"

namespace Quest {

void QuestSummonItem::TriggerAfterInitData() {
    if (IsDoing()) {
        UpdateProgressCustom(PlayerService::ItemService().GetSummonNumber());
    }
}

}  // namespace Quest
