#pragma once

#include "Scripts/UnlockFeature/FeatureType.h"
#include "playthrough/Battle.h"

#include <map>
#include <optional>

namespace Playthrough {

struct CampaignBattle : BattleResult {
    int EnemyAge = 0;
    /// The player's, as the battle began.
    int FoodLevel = 0;
    double Gold = 0;
};

struct AgeRecord {
    int Age = 0;
    double Seconds = 0;
    /// By the next evolution or, in the last age, by the fall of the last tower.
    bool IsFinished = false;
    std::vector<CampaignBattle> Battles;
    int DungeonBattles = 0;
    // As the age ended.
    int Quest = 0;
    int GemLevelsCleared = 0;
    int BossLevelsCleared = 0;
    int Summons = 0;

    /// The first victory over the enemy of this age; null before it.
    const CampaignBattle* Breakthrough() const;
};

/// What happened in a playthrough. Times are seconds since its start.
struct Chronicle {
    std::vector<AgeRecord> Ages;
    std::map<UnlockFeature::FeatureType, double> FeatureOpened;
    /// The most battles in a row from one purchase, claim or won dungeon to the next.
    int LongestDrought = 0;
    double LongestBattleSeconds = 0;
    /// The most campaign battles that one main quest took, those that ask for an evolution aside, and its id.
    int LongestQuestBattles = 0;
    int LongestQuest = 0;
    /// The campaign battles between the opening of items, whose tutorial asks for the second soldier, and its purchase.
    int SecondSoldierWait = 0;
    bool FirstBattleBuysUpgrade = false;

    double Seconds() const;
    /// The most campaign battles in a row that were lost, and of those the most that paid no gold.
    int LongestLosses() const;
    int LongestUnpaidLosses() const;
    /// A line for each age, then the figures of the whole game.
    std::string Table() const;
};

}  // namespace Playthrough
