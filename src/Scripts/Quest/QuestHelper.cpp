/*
 * Connects the goals from a table with the player's records. InitQuests walks the goals, finds or
 * begins the record for each, and has InitQuest give it fresh logic from a map of factories. It
 * comes in two forms, for records kept in a map and in a list, and the rest serves the display of
 * such lists.
 */
#include "Scripts/Quest/QuestHelper.h"

#include "Scripts/Quest/Kinds/CountingQuests.h"
#include "Scripts/Quest/Kinds/DungeonQuests.h"
#include "Scripts/Quest/Kinds/QuestClearDailyQuest.h"
#include "Scripts/Quest/Kinds/QuestEvolve.h"
#include "Scripts/Quest/Kinds/QuestSummonItem.h"
#include "Scripts/Quest/QuestSortOrder.h"

#include <fmt/format.h>

#include <algorithm>

namespace QuestHelper {
namespace {

using namespace Quest;

using KindMap = std::map<QuestType, std::shared_ptr<QuestBase> (*)()>;

template <class... Kinds>
KindMap MapKinds() {
    // A temporary of each kind tells its own QuestType, so the key always agrees with the class.
    // Every kind therefore needs a default constructor.
    return {{Kinds{}.QuestType(), []() -> std::shared_ptr<QuestBase> { return std::make_shared<Kinds>(); }}...};
}

}  // namespace

std::shared_ptr<QuestBase> CreateAndGetQuest(QuestType questType) {
    // Built once, at the first call. A new kind must be added to this list, or its quests get null
    // here and stay without logic.
    static const KindMap s_allQuests =
        MapKinds<QuestSummonItem, QuestKillEnemy, QuestEnterBattle, QuestClearDungeonXTimes, QuestEnhanceFood,
                 QuestEnhanceHealth, QuestEvolve, QuestFoodCollect, QuestClearDungeonGem, QuestClearDungeonBoss,
                 QuestSummonCharacter, QuestDestroyEnemyTower, QuestClearDailyQuest>();
    const auto found = s_allQuests.find(questType);
    return found == s_allQuests.end() ? nullptr : found->second();
}

void InitQuest(PlayerQuest& playerQuest, const QuestData& questData, MessagePubSub::QuestMessageId questUpdateMessage) {
    const auto logic = CreateAndGetQuest(questData.questType);
    // Attached before InitData, which may publish at once: a subscriber then finds the new logic
    // on the record. Null still removes the old logic.
    playerQuest.ChangeQuestBase(logic);
    if (logic) {
        logic->InitData(playerQuest, questData, questUpdateMessage);
    }
}

void InitQuests(PlayerQuestMap& playerQuests, const std::map<int, QuestData>& questDataMap,
                MessagePubSub::QuestMessageId questUpdateMessage) {
    for (const auto& [id, questData] : questDataMap) {
        const auto saved = playerQuests.find(id);
        const auto quest = saved == playerQuests.end() ? PlayerQuest::Begin(id) : saved->second;
        InitQuest(*quest, questData, questUpdateMessage);
        // Changes nothing for a saved record, whose id is already a key.
        playerQuests.emplace(id, quest);
    }
}

void InitQuests(QuestList& playerQuests, const std::map<int, QuestData>& questDataMap,
                MessagePubSub::QuestMessageId questUpdateMessage) {
    for (const auto& [id, questData] : questDataMap) {
        // A list has no keys, so each goal searches it by id. New quests go to the end, by rising
        // id, as the map yields them.
        const auto saved = std::ranges::find(playerQuests, id, &PlayerQuest::QuestId);
        const bool isNew = saved == playerQuests.end();
        const auto quest = isNew ? PlayerQuest::Begin(id) : *saved;
        InitQuest(*quest, questData, questUpdateMessage);
        if (isNew) {
            playerQuests.push_back(quest);
        }
    }
}

std::string CounterText(int progress, int target) {
    return fmt::format("{0}/{1}", std::min(progress, target), target);
}

QuestList& GetSortedQuests(QuestList& quests) {
    // Both pointers are dereferenced, so the list must hold no null.
    std::ranges::sort(quests, [](const auto& x, const auto& y) { return QuestSortOrder::Compare(*x, *y) < 0; });
    return quests;
}

}  // namespace QuestHelper
