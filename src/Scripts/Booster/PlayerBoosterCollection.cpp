/*
 * Keeps the saved state of the boosters and changes it in memory. A start goes through
 * OnReceiveBuff, which creates the record if needed, sets its clock and counts towards a level;
 * SubTimeUseBuff then runs the clocks down. Nothing here saves or sends a message, so that is left
 * to the caller.
 */
#include "Scripts/Booster/PlayerBoosterCollection.h"

#include "Scripts/Booster/BoosterTag.h"
#include "Scripts/TimeManager/TimeService.h"

#include <cmath>

namespace Booster {

void PlayerBooster::Describe(SaveLoad::Archive& archive) {
    archive.Field("Id", BoosterTag::ID, Id);
    archive.Field("Level", BoosterTag::LEVEL, Level, 0);
    archive.Field("NumberUseBuff", BoosterTag::NUMBER_USE_BUFF, NumberUseBuff);
    archive.Field("RemainTimeUse", BoosterTag::REMAIN_TIME_USE, RemainTimeUse);
    archive.Field("FirstTimeActive", BoosterTag::FIRST_TIME_ACTIVE, FirstTimeActive);
    // The size is checked without the sign because a clock that ran out may rest below zero. A NaN
    // also fails, since the comparison is then false.
    archive.Require(std::abs(RemainTimeUse) < SaveLoad::LARGEST_COUNT, "the time of a booster is impossible");
    archive.RequireCounts({Level, NumberUseBuff});
}

void PlayerBoosterCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("BoosterMap", BoosterTag::BOOSTER_MAP, BoosterMap);
    archive.Field("UnlockAutoBooster", BoosterTag::UNLOCK_AUTO_BOOSTER, UnlockAutoBooster);
    archive.Field("TimeRefreshDaily", BoosterTag::TIME_REFRESH_DAILY, TimeRefreshDaily);
    archive.Field("DaysGiven", BoosterTag::DAYS_GIVEN, DaysGiven);
    archive.Field("GemDailyHold", BoosterTag::GEM_DAILY_HOLD, GemDailyHold);
    archive.Field("GemTotalHolding", BoosterTag::GEM_TOTAL_HOLDING, GemTotalHolding);
    archive.RequireCounts({GemDailyHold, GemTotalHolding});
}

PlayerBooster PlayerBoosterCollection::GetPlayerBooster(int id) const {
    const auto found = BoosterMap.find(id);
    return found == BoosterMap.end() ? CreateNewBooster(id) : found->second;
}

PlayerBooster PlayerBoosterCollection::CreateNewBooster(int id) {
    PlayerBooster booster;
    booster.Id = id;
    return booster;
}

std::vector<PlayerBooster> PlayerBoosterCollection::GetActiveBoosters() const {
    std::vector<PlayerBooster> running;
    for (const auto& [id, booster] : BoosterMap) {
        if (booster.IsRunning()) {
            running.push_back(booster);
        }
    }
    return running;
}

void PlayerBoosterCollection::OnReceiveBuff(int buffId, std::int64_t timeUse) {
    // An existing record is kept with its level and count; the new one is stored only on the first
    // start.
    PlayerBooster& booster = BoosterMap.try_emplace(buffId, CreateNewBooster(buffId)).first->second;
    booster.FirstTimeActive = false;
    // The time is replaced, not added to what was left.
    booster.RemainTimeUse = static_cast<float>(timeUse);
    // If a level took 3 starts, the count would go 1, 2 and then back to 0 as the level rises by
    // one.
    if (++booster.NumberUseBuff >= BoosterConstant::NUMBER_REQUIRE_PER_LEVEL) {
        booster.NumberUseBuff = 0;
        ++booster.Level;
    }
}

bool PlayerBoosterCollection::SubTimeUseBuff(float timeSub, bool& haveBuffOutOfTime) {
    bool anyWasRunning = false;
    haveBuffOutOfTime = false;
    for (auto& [id, booster] : BoosterMap) {
        if (booster.IsRunning()) {
            anyWasRunning = true;
            booster.RemainTimeUse -= timeSub;
            // Only a booster that stops in this very call sets the flag, as stopped ones are
            // skipped above. With 2 seconds left and 5 taken off, it ends at -3 and reports once;
            // the method still returns true.
            haveBuffOutOfTime |= !booster.IsRunning();
        }
    }
    return anyWasRunning;
}

void PlayerBoosterCollection::OnNewDayRefresh() {
    // GemTotalHolding is left alone, so unclaimed gems outlast the day.
    GemDailyHold = 0;
}

}  // namespace Booster
