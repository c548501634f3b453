#pragma once

#include "Scripts/Quest/PlayerQuest.h"

namespace Quest {

/// The order of a quest list: claimable quests, then unfinished ones, then claimed ones, each group by rising id.
struct QuestSortOrder {
    static int GetScore(const PlayerQuest& baseQuest);
    /// Negative when x comes first.
    static int Compare(const PlayerQuest& baseQuestX, const PlayerQuest& baseQuestY);
};

}  // namespace Quest
