#pragma once

#include "Scripts/Resource/BigNumber.h"

namespace Tracking {

enum class FirebaseBattleType { CAMPAIGN, DUNGEON_GEM, DUNGEON_BOSS };

/// How a battle went.
struct BattleEndMemo {
    /// The selected enemy age, or the dungeon's level.
    int stageId = 0;
    /// 1 won, 0 lost, 2 closed before its end.
    int winLoseState = 0;
    /// Seconds.
    int playTime = 0;
    /// The share of its health that the enemy tower or the boss has left.
    float bossRemainingHealth = 0;
    int foodSpent = 0;
    int foodRemaining = 0;
    Resource::BigNumber coinEarn;
    /// 1 when an ad doubled the gold.
    int coinX2Ads = 0;
};

/// Reports battles and new ages to the analytics.
class FirebaseBattleTracker {
public:
    void LogBattleStart(FirebaseBattleType battleType, int stageId);
    void LogBattleEnd(FirebaseBattleType battleType, const BattleEndMemo& memo);
    void LogCampaignReachedNewAgeCheckPoint(int age);
};

}  // namespace Tracking
