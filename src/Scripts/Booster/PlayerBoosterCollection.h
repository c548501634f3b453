#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/Booster/BoosterConstant.h"
#include "Scripts/Player/BasePlayerCollection.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Booster {

/// The level and the clock of one booster.
struct PlayerBooster final : SaveLoad::IFirestoreDeserialize {
    void Describe(SaveLoad::Archive& archive) override;
    int Key() const { return Id; }
    bool IsRunning() const { return RemainTimeUse > 0; }

    int Id = 0;
    int Level = BoosterConstant::DEFAULT_LEVEL;
    /// The activations since the level last rose.
    int NumberUseBuff = 0;
    /// Seconds. It may end below zero.
    float RemainTimeUse = 0;
    /// True until the first activation.
    bool FirstTimeActive = true;
};

/// Every booster that was ever started, and the gems that starting them has put on hold.
struct PlayerBoosterCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    /// A new record, which is not stored, for a booster that was never started.
    PlayerBooster GetPlayerBooster(int id) const;
    static PlayerBooster CreateNewBooster(int id);
    std::vector<PlayerBooster> GetActiveBoosters() const;

    /// Starts the booster and counts the activation, which may raise its level at once.
    void OnReceiveBuff(int buffId, std::int64_t timeUse);
    /// Runs the boosters down, and tells whether any was running.
    bool SubTimeUseBuff(float timeSub, bool& haveBuffOutOfTime);
    void OnNewDayRefresh();
    void OnClaimGemHolding() { GemTotalHolding = 0; }

    std::map<int, PlayerBooster> BoosterMap;
    bool UnlockAutoBooster = false;
    /// The UTC midnight of the last reset of GemDailyHold; long past in a new game.
    Engine::DateTime TimeRefreshDaily{};
    /// The midnights of the days whose daily gems were given, in the order given.
    std::vector<Engine::DateTime> DaysGiven;
    /// The gems that were put on hold today, claimed or not.
    int GemDailyHold = 0;
    /// The gems that wait to be claimed.
    int GemTotalHolding = 0;
};

}  // namespace Booster
