#pragma once

#include "Scripts/Base/ResultCode.h"
#include "Scripts/DailyQuest/PlayerDailyQuestCollection.h"
#include "Scripts/Notification/ShowNotificationType.h"
#include "Scripts/Player/PersistedService.h"
#include "Scripts/TimeManager/TimeConstant.h"

namespace DailyQuest {

class DailyQuestConfigData;
struct DailyQuestCsv;

/// Keeps the day's quests and pays their rewards. They all begin again at UTC midnight, and what was not claimed by
/// then is lost.
class DailyQuestService final
    : public Player::PersistedService<PlayerDailyQuestCollection, Player::PlayerCollectionName::player_daily_quest> {
public:
    void SetUp() override;
    /// Does not look at the date: an older day that comes back stays until the next midnight or the next start.
    void ReloadPlayerCollection() override;

    /// Null for an id that has no record today.
    const Quest::PlayerQuest* GetPlayerQuest(int questId) const;
    /// Null for an id that has no row.
    const DailyQuestCsv* GetDailyQuestData(int questId) const;
    const Quest::PlayerQuestMap& GetAllPlayerQuests() const { return Collection().DailyQuests; }
    TimeManager::TimeSpan GetRemainTimeToRefreshNewDay() const;
    /// Claimed or not.
    int GetFinishedDailyQuestNumber() const;
    /// The red dot for a reward that needs no ad, else the ad dot for one that does.
    Notification::ShowNotificationType GetDailyQuestCanClaim() const;

    /// Pays and shows the reward, and publishes daily_quest_claimed. Showing the ad of an ad quest is up to the caller.
    Base::ResultCode ClaimOneQuest(int questId);
    void CheckRefreshNewDay();
    void PushNotification() const;

private:
    void InitDailyQuests();
    void DisposeDailyQuests();
    void OnQuestUpdate(int questId);

    Engine::Ref<const DailyQuestConfigData> _configData;
};

}  // namespace DailyQuest
