/*
 * Orders quests by a single score, the higher one first.
 */
#include "Scripts/Quest/QuestSortOrder.h"

namespace Quest {

int QuestSortOrder::GetScore(const PlayerQuest& baseQuest) {
    // Keeps the groups apart for ids from 0 to 99999: claimable quest 7 scores 99993, unfinished
    // quest 3 scores -3 and claimed quest 2 scores -100002.
    constexpr int STATE_WEIGHT = 100000;
    const int stateScore = baseQuest.IsClaimable()                    ? STATE_WEIGHT
                           : baseQuest.QuestState == QuestState::done ? -STATE_WEIGHT
                                                                      : 0;
    return stateScore - baseQuest.QuestId;
}

int QuestSortOrder::Compare(const PlayerQuest& baseQuestX, const PlayerQuest& baseQuestY) {
    const int x = GetScore(baseQuestX);
    const int y = GetScore(baseQuestY);
    return y < x ? -1 : x < y ? 1 : 0;
}

}  // namespace Quest
