#pragma once

#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Player/BasePlayerCollection.h"

#include <vector>

namespace Campaign {

/// How far the player has come: the base's age, the enemies within reach, and what has been bought in this age.
struct PlayerCampaignCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    /// Moves on to the next age, which starts with the first enemy and without upgrades or bought units.
    void OnNewAgeUnlock();

    int CurrentTimeline = CampaignConstant::MIN_TIMELINE;
    int CurrentAge = CampaignConstant::MIN_AGE;
    /// The highest enemy age that can be selected in the current age.
    int EnemyAgeReached = CampaignConstant::MIN_AGE;
    int EnemyAgeSelected = CampaignConstant::MIN_AGE;
    int FoodProductionLevel = CampaignConstant::CAMPAIGN_STAT_DEFAULT_LEVEL;
    int TowerHealthLevel = CampaignConstant::CAMPAIGN_STAT_DEFAULT_LEVEL;
    int TimesEnterCampaign = 0;
    /// The highest EnemyAgeReached of any age.
    int MaxEnemyAgeReached = CampaignConstant::MIN_AGE;
    int BattleCount = 0;
    /// Battles entered since MaxEnemyAgeReached last rose.
    int BattleCountWithinAge = 0;
    /// Whether a unit of the third slot has ever been bought on this device.
    bool UnlockFirstUnitSSS = false;
    /// The ids of the units bought in the current age.
    std::vector<int> CharactersUnlocked;
};

}  // namespace Campaign
