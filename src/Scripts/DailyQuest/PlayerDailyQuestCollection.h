#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/Player/BasePlayerCollection.h"
#include "Scripts/Quest/PlayerQuest.h"

namespace DailyQuest {

/// One day's quests, and which day that is.
struct PlayerDailyQuestCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    /// Makes it today's collection, without a quest.
    void OnNewDayRefresh();

    Quest::PlayerQuestMap DailyQuests;
    /// The UTC midnight of the last reset; long past in a new game.
    Engine::DateTime TimeRefreshNewDay{};
};

}  // namespace DailyQuest
