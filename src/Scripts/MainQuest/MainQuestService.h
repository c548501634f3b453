#pragma once

#include "Scripts/Base/ResultCode.h"
#include "Scripts/MainQuest/PlayerMainQuestCollection.h"
#include "Scripts/Player/PersistedService.h"
#include "Scripts/Resource/ResourceItem.h"

#include <memory>
#include <optional>
#include <string>

namespace MainQuest {

class MainQuestConfigData;

/// Leads the player along the chain of main quests, one at a time, and then around the loop quests for ever. The id of
/// the current main quest is the game's measure of progress: features, tutorials and offers open by it.
class MainQuestService final
    : public Player::PersistedService<PlayerMainQuestCollection, Player::PlayerCollectionName::player_main_quest> {
public:
    void SetUp() override;
    void ReloadPlayerCollection() override;

    /// A claim replaces the record, so keep no reference to it.
    const Quest::PlayerQuest& GetCurrentMainQuest() const { return *Collection().CurrentMainQuest; }
    /// Null until the chain is finished.
    const Quest::PlayerQuest* GetCurrentLoopQuest() const { return Collection().CurrentLoopQuest.get(); }
    /// Whether the chain is finished.
    bool IsQuestLoop() const;
    /// The main quest, or the loop quest once the chain is finished.
    std::shared_ptr<const Quest::PlayerQuest> GetQuestOnShow() const;
    /// The reward of the quest on show; none for a main quest without a row.
    std::optional<Resource::ResourceItem> GetCurrentQuestReward() const;

    /// Pays and shows the reward, and begins the next quest. A next main quest is announced with
    /// on_main_quest_new_created.
    Base::ResultCode OnClaimCurrentMainQuest();
    Base::ResultCode OnClaimCurrentLoopQuest();

    /// Whether the hand has pointed at a claimable quest, which it does once per player.
    bool IsDidShowClaimQuestTutorial() const { return Collection().IsDidShowClaimQuestTutorial; }
    void SetIsDidShowClaimQuestTutorial(bool value);

    /// Renumbers the current main quest, which keeps its progress and state.
    void OnCheatQuest(int questId);

private:
    void SetNextMainQuest();
    void SetNextLoopQuest();
    void BeginLoopQuest(int questId);
    void CheckToInitCurrentQuest();
    void InitMainQuest();
    void InitLoopQuest();

    Engine::Ref<const MainQuestConfigData> _mainQuestConfigData;
};

}  // namespace MainQuest
