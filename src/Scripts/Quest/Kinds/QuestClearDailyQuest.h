#pragma once

#include "Scripts/Quest/QuestBase.h"

namespace Quest {

/// Its progress is the number of today's finished daily quests, counted anew whenever one of them is claimed.
class QuestClearDailyQuest final : public QuestBase {
public:
    Quest::QuestType QuestType() const override { return Quest::QuestType::clear_daily_quest; }

private:
    void RegisterEvents() override;
    void TriggerAfterInitData() override { CountFinished(); }
    void CountFinished();
};

}  // namespace Quest
