#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/Player/BasePlayerCollection.h"
#include "Scripts/Quest/PlayerQuest.h"

#include <vector>

namespace DailyQuest {

/// One day's quests, and which day that is.
struct PlayerDailyQuestCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    /// Drops the quests of the day before. The day itself is recorded by TimeService::GiveNewDay.
    void OnNewDayRefresh();

    Quest::PlayerQuestMap DailyQuests;
    /// The UTC midnight of the last reset; long past in a new game.
    Engine::DateTime TimeRefreshNewDay{};
    /// The midnights of the days whose quests were given, in the order given.
    std::vector<Engine::DateTime> DaysGiven;
};

}  // namespace DailyQuest
