/*
 * Turns game events into progress on a quest's record. InitData ties the logic to its record and
 * goal; from then on the kinds report through UpdateProgress or UpdateProgressCustom. Both end in
 * the same place, which stores the number, settles the state and publishes the quest's id.
 */
#include "Scripts/Quest/QuestBase.h"

#include "Engine/Core/Names.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Quest/PlayerQuest.h"
#include "Scripts/Quest/QuestHelper.h"

#include <algorithm>
#include <cstdint>

namespace Quest {

void QuestBase::InitData(Quest::PlayerQuest& playerQuest, const Quest::QuestData& questData,
                         MessagePubSub::QuestMessageId questUpdateMessage) {
    PlayerQuest = &playerQuest;
    QuestData = questData;
    QuestUpdateMessageId = questUpdateMessage;
    // Must come last: counting earlier achievements writes to the record and announces it, which
    // needs all three fields.
    OnStart();
}

std::string QuestBase::GetDescription(bool showProgress) const {
    return LocalizeService::GetLocalizedString(LocalizeKey(), ProgressText(showProgress));
}

std::string QuestBase::LocalizeKey() const {
    return Engine::EnumName(QuestType());
}

void QuestBase::UpdateProgress(int numberAdd) {
    // Summed in 64 bits so that a large addition cannot overflow before the cap. With a target of
    // 10, 8 plus 5 gives 10.
    const std::int64_t sum = std::int64_t{PlayerQuest->QuestProgress} + numberAdd;
    UpdateProgressCustom(static_cast<int>(std::min<std::int64_t>(sum, QuestData.requireNumber)));
}

void QuestBase::UpdateProgressCustom(int number) {
    PlayerQuest->UpdateQuestProgress(number);
    // A claimed quest may still get new numbers, but must never become claimable again.
    if (number >= QuestData.requireNumber && PlayerQuest->QuestState != QuestState::done) {
        PlayerQuest->ToQuestState(QuestState::done_not_claim);
    }
    const int questId = PlayerQuest->QuestId;
    // Sent after the record is updated, so that subscribers read the new progress and state.
    MessageExtension::Pub(QuestUpdateMessageId, questId);
}

bool QuestBase::IsDoing() const {
    return PlayerQuest->QuestState == QuestState::doing;
}

std::string QuestBase::ProgressText(bool showProgress) const {
    return showProgress ? QuestHelper::CounterText(PlayerQuest->QuestProgress, QuestData.requireNumber)
                        : std::to_string(QuestData.requireNumber);
}

}  // namespace Quest
