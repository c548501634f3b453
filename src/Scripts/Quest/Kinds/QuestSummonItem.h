#pragma once

#include "Scripts/Quest/Kinds/CountingQuests.h"

namespace Quest {

/// Counts every item that the player has ever summoned, also before the quest began. Pets do not count.
class QuestSummonItem final
    : public SummingQuest<QuestType::summon_item, MessagePubSub::MessageId::item_summon_success> {
private:
    void TriggerAfterInitData() override;
};

}  // namespace Quest
