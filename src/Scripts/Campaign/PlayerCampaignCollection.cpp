/*
 * Saves, checks and advances the player's campaign progress. Describe ties each field to its
 * archive key and then tests the values against each other, so a state that breaks the age, level
 * or count rules is reported to the archive. OnNewAgeUnlock moves to the next age and has to leave
 * a state that still passes those tests.
 */
#include "Scripts/Campaign/PlayerCampaignCollection.h"

#include "Scripts/Campaign/CampaignTag.h"
#include "Scripts/Tracking/Firebase/FirebaseBattleTracker.h"
#include "common/Singleton.h"

namespace Campaign {

using namespace CampaignConstant;

void PlayerCampaignCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("CurrentTimeline", CampaignTag::CURRENT_TIMELINE, CurrentTimeline);
    archive.Field("CurrentAge", CampaignTag::CURRENT_AGE, CurrentAge);
    archive.Field("EnemyAgeReached", CampaignTag::ENEMY_AGE_REACHED, EnemyAgeReached);
    archive.Field("EnemyAgeSelected", CampaignTag::ENEMY_AGE_SELECTED, EnemyAgeSelected);
    archive.Field("FoodProductionLevel", CampaignTag::FOOD_PRODUCTION_LEVEL, FoodProductionLevel);
    archive.Field("TowerHealthLevel", CampaignTag::TOWER_HEALTH_LEVEL, TowerHealthLevel);
    archive.Field("TimesEnterCampaign", CampaignTag::TIMES_ENTER_CAMPAIGN, TimesEnterCampaign);
    archive.Field("MaxEnemyAgeReached", CampaignTag::MAX_ENEMY_AGE_REACHED, MaxEnemyAgeReached);
    archive.Field("BattleCount", CampaignTag::BATTLE_COUNT, BattleCount);
    archive.Field("BattleCountWithinAge", CampaignTag::BATTLE_COUNT_WITHIN_AGE, BattleCountWithinAge);
    archive.Field("UnlockFirstUnitSSS", "", UnlockFirstUnitSSS);
    archive.Field("CharactersUnlocked", CampaignTag::CHARACTERS_UNLOCKED, CharactersUnlocked);

    const auto isAge = [](int age) { return age >= MIN_AGE && age <= MAX_AGE; };
    // An equality, not a range: MIN_TIMELINE is the one timeline accepted.
    archive.Require(CurrentTimeline == MIN_TIMELINE, "there is no such timeline");
    archive.Require(isAge(CurrentAge) && isAge(EnemyAgeReached) && isAge(EnemyAgeSelected), "there is no such age");
    // OnNewAgeUnlock keeps this true by setting both enemy ages back to MIN_AGE together.
    archive.Require(EnemyAgeSelected <= EnemyAgeReached, "the selected enemy has not been reached");
    archive.Require(
        FoodProductionLevel >= CAMPAIGN_STAT_DEFAULT_LEVEL && TowerHealthLevel >= CAMPAIGN_STAT_DEFAULT_LEVEL,
        "an upgrade level is below 1");
    archive.RequireCounts(
        {FoodProductionLevel, TowerHealthLevel, TimesEnterCampaign, BattleCount, BattleCountWithinAge});
}

// Resets what belongs to one age. MaxEnemyAgeReached, the battle counters and UnlockFirstUnitSSS
// are left alone, because they span ages. The caller must make sure that a next age exists: there
// is no check here, and Describe requires CurrentAge to be at most MAX_AGE.
void PlayerCampaignCollection::OnNewAgeUnlock() {
    EnemyAgeReached = MIN_AGE;
    EnemyAgeSelected = MIN_AGE;
    FoodProductionLevel = CAMPAIGN_STAT_DEFAULT_LEVEL;
    TowerHealthLevel = CAMPAIGN_STAT_DEFAULT_LEVEL;
    ++CurrentAge;
    CharactersUnlocked.clear();
    // Comes after the increment, so the age logged is the new one.
    Singleton::Of<Tracking::FirebaseBattleTracker>().LogCampaignReachedNewAgeCheckPoint(CurrentAge);
}

}  // namespace Campaign
