/*
 * Describes the fields of the saved daily quests and empties the records for a new day.
 */
#include "Scripts/DailyQuest/PlayerDailyQuestCollection.h"

#include "Scripts/DailyQuest/DailyQuestTag.h"
#include "Scripts/TimeManager/TimeService.h"

namespace DailyQuest {

void PlayerDailyQuestCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("DailyQuests", DailyQuestTag::DAILY_QUEST, DailyQuests);
    archive.Field("TimeRefreshNewDay", DailyQuestTag::TIME_REFRESH_NEW_DAY, TimeRefreshNewDay);
    archive.Field("DaysGiven", DailyQuestTag::DAYS_GIVEN, DaysGiven);
}

// DaysGiven stays, as it is the history of days. Records must be detached from their quest bases
// before this call, since it drops them.
void PlayerDailyQuestCollection::OnNewDayRefresh() {
    DailyQuests.clear();
}

}  // namespace DailyQuest
