#pragma once

#include "Scripts/SaveLoad/Archive.h"

#include <map>
#include <memory>

namespace Quest {

class QuestBase;

enum class QuestState {
    doing = 1,
    /// The target is reached and the reward waits.
    done_not_claim,
    done,
};

/// The saved counter of one quest, and the owner of the live logic that advances it. Records are shared, because a view
/// may still show one that its collection has replaced.
class PlayerQuest final : public SaveLoad::IFirestoreDeserialize {
public:
    PlayerQuest() = default;
    PlayerQuest(const PlayerQuest&) = delete;
    PlayerQuest& operator=(const PlayerQuest&) = delete;
    ~PlayerQuest() override { ChangeQuestBase(nullptr); }

    /// A quest that has just begun, as yet without logic.
    static std::shared_ptr<PlayerQuest> Begin(int questId);

    /// Reading detaches the logic.
    void Describe(SaveLoad::Archive& archive) override;

    /// Detaches the logic too.
    void InitData(int questId, int questProgress, Quest::QuestState questState);
    /// Disposes the logic that was attached. Null only detaches.
    void ChangeQuestBase(std::shared_ptr<Quest::QuestBase> questBase);
    void ToQuestState(Quest::QuestState newQuestState) { QuestState = newQuestState; }
    void UpdateQuestProgress(int newProgress) { QuestProgress = newProgress; }

    /// Null until a chain attaches it, and for a record whose id has no row.
    Quest::QuestBase* QuestBase() const { return _questBase.get(); }
    bool IsClaimable() const { return QuestState == Quest::QuestState::done_not_claim; }

    int QuestId = 0;
    int QuestProgress = 0;
    /// None of the three in a record that was read without a state: such a quest neither counts nor pays.
    Quest::QuestState QuestState{};

private:
    std::shared_ptr<Quest::QuestBase> _questBase;
};

/// Records by their id.
using PlayerQuestMap = std::map<int, std::shared_ptr<PlayerQuest>>;

}  // namespace Quest

namespace SaveLoad {

/// No record is stored as null.
template <>
struct Codec<std::shared_ptr<Quest::PlayerQuest>> {
    static Platform::Value Encode(const std::shared_ptr<Quest::PlayerQuest>& quest, Store store);
    static std::shared_ptr<Quest::PlayerQuest> Decode(const Platform::Value& stored, Store store);
};

/// A record is filed under its own id, whatever its entry is called.
template <>
struct Codec<Quest::PlayerQuestMap> {
    static Platform::Value Encode(const Quest::PlayerQuestMap& quests, Store store);
    static Quest::PlayerQuestMap Decode(const Platform::Value& stored, Store store);
};

}  // namespace SaveLoad
