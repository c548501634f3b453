/*
 * Ties the gold that the upgrade tutorial waits for, read from the tutorial table, to the food
 * upgrade cost that the campaign service gives in a newly booted game.
 */
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tutorial/TutorialDataConfig.h"
#include "Support/GameTest.h"

#include <algorithm>

namespace {

using TutorialContentTest = Testing::GameTest;

TEST_F(TutorialContentTest, TheUpgradeTutorialWaitsForExactlyTheGoldOfTheUpgradeThatItPointsAt) {
    Boot();
    const auto tutorials = LoadResourceService::LoadCsv<Tutorial::TutorialDataConfig>();
    const auto& conditions = tutorials->unlockConditions.at(Tutorial::TutorialFeatureType::upgrade_tutorial).conditions;
    const auto gold = std::ranges::find(conditions, Tutorial::TutorialUnlockType::enough_money,
                                        &Tutorial::TutorialUnlockConditionValueCsv::tutorialUnlockType);
    // This has to stop the test, since the next line reads through the iterator, which points at
    // nothing if the tutorial has no enough_money condition.
    ASSERT_NE(gold, conditions.end());
    EXPECT_EQ(gold->targetValue, PlayerService::CampaignService().GetCurrentFoodCost().GetValueInInteger());
}

}  // namespace
