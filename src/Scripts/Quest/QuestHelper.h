#pragma once

#include "Scripts/MessagePubSub/MessageId.h"
#include "Scripts/Quest/PlayerQuest.h"
#include "Scripts/Quest/QuestBase.h"
#include "Scripts/Quest/QuestData.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// Makes the logic of each kind of quest and attaches it to saved records.
namespace QuestHelper {

using QuestList = std::vector<std::shared_ptr<Quest::PlayerQuest>>;

/// Null for a value that is no QuestType.
std::shared_ptr<Quest::QuestBase> CreateAndGetQuest(Quest::QuestType questType);

/// Throws std::bad_cast when the type's logic is no Kind.
template <std::derived_from<Quest::QuestBase> Kind>
std::shared_ptr<Kind> CreateAndGetQuest(Quest::QuestType questType) {
    const auto quest = CreateAndGetQuest(questType);
    return quest ? std::shared_ptr<Kind>(quest, &dynamic_cast<Kind&>(*quest)) : nullptr;
}

/// Gives the record new logic, which announces its progress under `questUpdateMessage`, perhaps at once.
void InitQuest(Quest::PlayerQuest& playerQuest, const Quest::QuestData& questData,
               MessagePubSub::QuestMessageId questUpdateMessage);

/// The same for each entry of `questDataMap`, beginning the quests that have no record. Other records stay as they are.
void InitQuests(Quest::PlayerQuestMap& playerQuests, const std::map<int, Quest::QuestData>& questDataMap,
                MessagePubSub::QuestMessageId questUpdateMessage);
void InitQuests(QuestList& playerQuests, const std::map<int, Quest::QuestData>& questDataMap,
                MessagePubSub::QuestMessageId questUpdateMessage);

/// "3/10". A count past its target reads as the target, for the quest is simply done.
std::string CounterText(int progress, int target);

/// Sorts the list itself, by QuestSortOrder.
QuestList& GetSortedQuests(QuestList& quests);

}  // namespace QuestHelper
