/*
 * Replaces the progress with the service's own count, and only while the quest is doing, so that a
 * reached target keeps its number.
 */
#include "Scripts/Quest/Kinds/QuestClearDailyQuest.h"

#include "Scripts/DailyQuest/DailyQuestService.h"
#include "Scripts/Player/PlayerService.h"

namespace Quest {

void QuestClearDailyQuest::RegisterEvents() {
    Listen(MessagePubSub::MessageId::daily_quest_claimed, [this] { CountFinished(); });
}

void QuestClearDailyQuest::CountFinished() {
    if (IsDoing()) {
        UpdateProgressCustom(PlayerService::DailyQuestService().GetFinishedDailyQuestNumber());
    }
}

}  // namespace Quest
