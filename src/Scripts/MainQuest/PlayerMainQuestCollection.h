#pragma once

#include "Scripts/MainQuest/MainQuestConstant.h"
#include "Scripts/Player/BasePlayerCollection.h"
#include "Scripts/Quest/PlayerQuest.h"

#include <memory>

namespace MainQuest {

/// How far the player has come along the chain of main quests and, beyond its end, around the loop quests.
struct PlayerMainQuestCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    void SetNewMainQuest(int questId) { CurrentMainQuest = Quest::PlayerQuest::Begin(questId); }
    void SetNewLoopQuest(int questId) { CurrentLoopQuest = Quest::PlayerQuest::Begin(questId); }

    /// Never null. Once the chain is finished its id is the one after the last.
    std::shared_ptr<Quest::PlayerQuest> CurrentMainQuest =
        Quest::PlayerQuest::Begin(MainQuestConstant::FIRST_MAIN_QUEST_ID);
    /// Null until the chain is finished.
    std::shared_ptr<Quest::PlayerQuest> CurrentLoopQuest;
    bool IsDidShowClaimQuestTutorial = false;
};

}  // namespace MainQuest
