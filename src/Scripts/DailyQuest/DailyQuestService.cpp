/*
 * Keeps the player's daily quests in step with the table, the calendar and the save. Progress
 * arrives as daily_quest_update messages, which save the collection and refresh the notification
 * once a reward is ready. A claim marks the record done, pays the reward and tells listeners. A
 * new day detaches the old records, clears them and builds new ones from the table. The collection
 * is the only state that changes; the table is just read.
 */
#include "Scripts/DailyQuest/DailyQuestService.h"

#include "Scripts/DailyQuest/DailyQuestConfigData.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Notification/NotificationService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Quest/QuestHelper.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"
#include "Scripts/TimeManager/TimeService.h"

#include <algorithm>

namespace DailyQuest {

using MessagePubSub::MessageId;
using MessagePubSub::QuestMessageId;
using Notification::ShowNotificationType;
using Quest::QuestState;

// The order matters: building quests reads _configData, so the table is loaded before the
// collection can be. The date check comes last because it needs both.
void DailyQuestService::SetUp() {
    _configData = LoadResourceService::LoadCsv<DailyQuestConfigData>();
    PersistedService::SetUp();
    MessageExtension::Sub(this, QuestMessageId::daily_quest_update, &DailyQuestService::OnQuestUpdate);
    // The highest priority puts the refresh ahead of new_day subscribers with a lower one, which
    // then find the new quests.
    MessageExtension::Sub(this, MessageId::new_day, &DailyQuestService::CheckRefreshNewDay,
                          MessagePubSub::MessagePriority::HIGHEST);
    CheckRefreshNewDay();
}

void DailyQuestService::ReloadPlayerCollection() {
    // On the first load there is no collection to detach. Later, the old records must let go of
    // their quest bases before the collection is replaced, since they cannot be reached through it
    // afterwards.
    if (HasCollection()) {
        DisposeDailyQuests();
    }
    PersistedService::ReloadPlayerCollection();
    InitDailyQuests();
}

const Quest::PlayerQuest* DailyQuestService::GetPlayerQuest(int questId) const {
    const auto found = GetAllPlayerQuests().find(questId);
    return found == GetAllPlayerQuests().end() ? nullptr : found->second.get();
}

const DailyQuestCsv* DailyQuestService::GetDailyQuestData(int questId) const {
    return _configData->GetDailyQuestData(questId);
}

TimeManager::TimeSpan DailyQuestService::GetRemainTimeToRefreshNewDay() const {
    return TimeService::GetRemainTimeToNextRefresh(Collection().TimeRefreshNewDay, Collection().DaysGiven);
}

int DailyQuestService::GetFinishedDailyQuestNumber() const {
    return static_cast<int>(std::ranges::count_if(GetAllPlayerQuests(), [](const auto& entry) {
        // A claimable quest has met its goal and a done one has been paid, so claiming does not
        // change the count.
        return entry.second->IsClaimable() || entry.second->QuestState == QuestState::done;
    }));
}

// One claimable quest without an ad settles the answer at once. An ad quest is only remembered, as
// a later one may need no ad: ad then normal gives normal, ad alone gives ads.
ShowNotificationType DailyQuestService::GetDailyQuestCanClaim() const {
    ShowNotificationType dot = ShowNotificationType::none;
    for (const auto& [id, quest] : GetAllPlayerQuests()) {
        // The row is checked first because IsDailyQuestAd returns false for an unknown id, which
        // would otherwise count as a normal reward.
        if (!quest->IsClaimable() || !GetDailyQuestData(id)) {
            continue;
        }
        if (!_configData->IsDailyQuestAd(id)) {
            return ShowNotificationType::normal;
        }
        dot = ShowNotificationType::ads;
    }
    return dot;
}

Base::ResultCode DailyQuestService::ClaimOneQuest(int questId) {
    // What the action spends and what it gives reach the disk together.
    const SaveLoadOfflineModule::SaveScope scope;
    const auto found = Collection().DailyQuests.find(questId);
    if (found == Collection().DailyQuests.end()) {
        return {Base::LogicCode::DAILY_QUEST_NOT_HAVE_DATA};
    }
    if (!found->second->IsClaimable()) {
        return {Base::LogicCode::DAILY_QUEST_NOT_CLAIMABLE};
    }
    // Marked done before anything is paid, so code that runs during the payment already sees the
    // quest as claimed.
    found->second->ToQuestState(QuestState::done);
    if (const DailyQuestCsv* row = GetDailyQuestData(questId)) {
        const Resource::ResourceItem reward = row->reward.ToResourceItem();
        ResourceService::Add(reward,
                             row->questAd ? Resource::EarnSource::daily_quest_ad : Resource::EarnSource::daily_quest,
                             std::to_string(questId),
                             row->questAd ? Resource::ResourceFromType::ads : Resource::ResourceFromType::normal);
        UIService::ShowReward(reward);
    }
    SavePlayerCollection();
    PushNotification();
    // Published last, so listeners that reload find the record done and the reward added.
    MessageExtension::Pub(MessageId::daily_quest_claimed);
    return {};
}

void DailyQuestService::CheckRefreshNewDay() {
    PlayerDailyQuestCollection& day = Collection();
    if (TimeService::GiveNewDay(day.TimeRefreshNewDay, day.DaysGiven, [this] {
            // Detaching walks the records, so it has to come before they are cleared; the new
            // quests can only be built after that.
            DisposeDailyQuests();
            Collection().OnNewDayRefresh();
            InitDailyQuests();
            PushNotification();
        })) {
        // Saves only when GiveNewDay reports a new day, so calling this again on the same day
        // writes nothing.
        SavePlayerCollection();
    }
}

void DailyQuestService::PushNotification() const {
    Singleton::Of<Notification::NotificationService>().PushNotification(
        Notification::NotificationType::daily_quest_claimable);
}

void DailyQuestService::InitDailyQuests() {
    std::map<int, Quest::QuestData> questDataMap;
    for (const DailyQuestCsv& row : _configData->GetAllDailyQuestData()) {
        // The rows come from a map keyed by id, so no id appears twice and emplace drops none.
        questDataMap.emplace(row.id, row.questData);
    }
    QuestHelper::InitQuests(Collection().DailyQuests, questDataMap, QuestMessageId::daily_quest_update);
}

void DailyQuestService::DisposeDailyQuests() {
    for (const auto& [id, quest] : GetAllPlayerQuests()) {
        quest->ChangeQuestBase(nullptr);
    }
}

void DailyQuestService::OnQuestUpdate(int questId) {
    if (const Quest::PlayerQuest* quest = GetPlayerQuest(questId)) {
        // Each step of progress is saved, but the notification is refreshed only when the quest
        // can be claimed. An id without a record is ignored.
        SavePlayerCollection();
        if (quest->IsClaimable()) {
            PushNotification();
        }
    }
}

}  // namespace DailyQuest
