/*
 * Turns the start and the end of a battle, and the arrival in a new age, into analytics events.
 * Each goes through LogAnalyticsEvent, which checks the account and refreshes the user properties
 * before the event is sent.
 */
#include "Scripts/Tracking/Firebase/FirebaseBattleTracker.h"

#include "Engine/Core/Names.h"
#include "Scripts/Tracking/Firebase/Constant/FirebaseNames.h"
#include "Scripts/Tracking/Tracker.h"

#include <fmt/format.h>

namespace Tracking {

void FirebaseBattleTracker::LogBattleStart(FirebaseBattleType battleType, int stageId) {
    LogAnalyticsEvent(FirebaseEventName::BATTLE_START,
                      {{FirebaseParam::BATTLE_TYPE, Engine::EnumName(battleType)}, {FirebaseParam::STAGE_ID, stageId}});
}

void FirebaseBattleTracker::LogBattleEnd(FirebaseBattleType battleType, const BattleEndMemo& memo) {
    // Given as a function, the map is built only once the account has passed the cheater check.
    // The memo's numbers go out as they stand, so the caller must have filled it completely.
    LogAnalyticsEvent(FirebaseEventName::BATTLE_END, [&] {
        return Platform::ValueMap{
            {FirebaseParam::BATTLE_TYPE, Engine::EnumName(battleType)},
            {FirebaseParam::STAGE_ID, memo.stageId},
            {FirebaseParam::WIN, memo.winLoseState},
            {FirebaseParam::PLAY_TIME, memo.playTime},
            {FirebaseParam::BOSS_REMAINING_HP, double{memo.bossRemainingHealth}},
            {FirebaseParam::FOOD_SPENT, memo.foodSpent},
            {FirebaseParam::FOOD_REMAINING, memo.foodRemaining},
            {FirebaseParam::COIN_EARN, memo.coinEarn.GetValueInDouble()},
            {FirebaseParam::COIN_AD, memo.coinX2Ads},
        };
    });
}

// The age is part of the event's name and not a parameter, so each age counts as an event of its
// own.
void FirebaseBattleTracker::LogCampaignReachedNewAgeCheckPoint(int age) {
    LogAnalyticsEvent(fmt::format(FirebaseEventName::CHECK_POINT, age));
}

}  // namespace Tracking
