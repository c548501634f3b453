/*
 * Keeps the saved state of a quest together with its live logic, and converts records to and from
 * stored values. A record gets its id, progress and state from InitData or from an archive, and
 * both ways drop the logic, which must then be attached again through ChangeQuestBase. The codecs
 * below build on the record's own serialization.
 */
#include "Scripts/Quest/PlayerQuest.h"

#include "Scripts/MainQuest/MainQuestTag.h"
#include "Scripts/Quest/QuestBase.h"

#include <utility>

namespace Quest {

std::shared_ptr<PlayerQuest> PlayerQuest::Begin(int questId) {
    auto quest = std::make_shared<PlayerQuest>();
    quest->InitData(questId, 0, Quest::QuestState::doing);
    return quest;
}

void PlayerQuest::Describe(SaveLoad::Archive& archive) {
    archive.Field("QuestId", MainQuestTag::QUEST_ID, QuestId, 0);
    archive.Field("QuestProgress", MainQuestTag::QUEST_PROGRESS, QuestProgress, 0);
    archive.Field("QuestState", MainQuestTag::QUEST_STATE, QuestState, {});
    archive.RequireCounts({QuestProgress});
    if (archive.IsReading()) {
        // The old logic was set up for the values just overwritten, so it must not go on counting
        // into them.
        ChangeQuestBase(nullptr);
    }
}

void PlayerQuest::InitData(int questId, int questProgress, Quest::QuestState questState) {
    QuestId = questId;
    QuestProgress = questProgress;
    QuestState = questState;
    ChangeQuestBase(nullptr);
}

void PlayerQuest::ChangeQuestBase(std::shared_ptr<Quest::QuestBase> questBase) {
    if (_questBase) {
        // The logic holds a plain pointer back to this record, so it is disposed here even if
        // another shared pointer keeps it alive.
        _questBase->Dispose();
    }
    _questBase = std::move(questBase);
}

}  // namespace Quest

namespace SaveLoad {
namespace {

std::shared_ptr<Quest::PlayerQuest> ReadQuest(const Platform::Value& stored, Store store) {
    auto quest = std::make_shared<Quest::PlayerQuest>();
    quest->Deserialize(stored.As<Platform::ValueMap>(), store);
    return quest;
}

}  // namespace

Platform::Value Codec<std::shared_ptr<Quest::PlayerQuest>>::Encode(const std::shared_ptr<Quest::PlayerQuest>& quest,
                                                                   Store store) {
    return quest ? Platform::Value{quest->Serialize(store)} : Platform::Value{};
}

std::shared_ptr<Quest::PlayerQuest> Codec<std::shared_ptr<Quest::PlayerQuest>>::Decode(const Platform::Value& stored,
                                                                                       Store store) {
    // An empty value means no record; whatever else is stored must be a map.
    return stored.Find<std::monostate>() ? nullptr : ReadQuest(stored, store);
}

Platform::Value Codec<Quest::PlayerQuestMap>::Encode(const Quest::PlayerQuestMap& quests, Store store) {
    Platform::ValueMap stored;
    for (const auto& [id, quest] : quests) {
        // Unlike the codec for a single record, this one needs every entry to be non-null.
        stored.Set(KeyText(id), quest->Serialize(store));
    }
    return stored;
}

Quest::PlayerQuestMap Codec<Quest::PlayerQuestMap>::Decode(const Platform::Value& stored, Store store) {
    Quest::PlayerQuestMap quests;
    for (const auto& [name, entry] : stored.As<Platform::ValueMap>().Entries()) {
        const auto quest = ReadQuest(entry, store);
        // When two entries carry the same QuestId, the later one replaces the earlier.
        quests[quest->QuestId] = quest;
    }
    return quests;
}

}  // namespace SaveLoad
