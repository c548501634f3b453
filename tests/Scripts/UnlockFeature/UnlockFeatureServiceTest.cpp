/*
 * Runs the unlocking of features against a small configuration, with quests and ages set by
 * cheats. Each step first changes the progress and then publishes the message that goes with it,
 * because the service answers questions from the progress but announces on the message. The
 * fixture collects the announcements, one list for each message.
 */
#include "Scripts/UnlockFeature/UnlockFeatureService.h"

#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/GameTest.h"

namespace {

using MessagePubSub::MessageId;
using testing::ElementsAre;
using UnlockFeature::FeatureType;

class FeatureUnlockTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The shop is listed twice, and its first entry is the one that counts: the second has no
        // conditions and would leave it unlocked from the start.
        assets.Write("UnlockFeature.UnlockFeatureConfigData.json", R"({"features": [
            {"featureType": "shop", "conditions": [{"unlockCondition": "quest", "conditionValue": 5}]},
            {"featureType": "shop", "conditions": []},
            {"featureType": "item", "conditions": [{"unlockCondition": "quest", "conditionValue": 5}]},
            {"featureType": "pet", "conditions": [{"unlockCondition": "quest", "conditionValue": 5},
                                                  {"unlockCondition": "age", "conditionValue": 102}]}]})");
        Boot();
        Service();
        MessageExtension::Sub(MessageId::unlock_feature_has_new_unlocked,
                              [this](const std::vector<FeatureType>& features) { announced.push_back(features); });
    }

    static UnlockFeature::UnlockFeatureService& Service() {
        return Singleton::Of<UnlockFeature::UnlockFeatureService>();
    }
    static void BeginQuest(int id) {
        PlayerService::MainQuestService().OnCheatQuest(id);
        MessageExtension::Pub(MessageId::on_main_quest_new_created, id);
    }
    // Conditions and messages number the ages from 100, so Evolve(2) meets the condition value
    // 102.
    static void Evolve(int age) {
        PlayerService::CampaignService().OnCheatAllyAge(age);
        MessageExtension::Pub(MessageId::evolve_new_age, 100 + age);
    }

    std::vector<std::vector<FeatureType>> announced;
};

TEST_F(FeatureUnlockTest, ALockedFeatureNamesTheFirstConditionThatItLacks) {
    // The configuration does not list the dungeon, and a feature without an entry is unlocked.
    EXPECT_TRUE(Service().GetUnlockFeatureData(FeatureType::dungeon).IsUnlocked);
    EXPECT_FALSE(Service().IsUnlocked(FeatureType::shop));
    EXPECT_EQ(Service().GetUnlockFeatureData(FeatureType::pet).UnlockLocalizedMessage, "Unlocks at quest 5");
    // Quest 7 is past the 5 that is asked for, so the age is now the first condition lacking.
    BeginQuest(7);
    EXPECT_EQ(Service().GetUnlockFeatureData(FeatureType::pet).UnlockLocalizedMessage,
              "Unlocks in the " + LocalizeService::GetLocalizedString("age_name_102"));
}

TEST_F(FeatureUnlockTest, AFeatureIsAnnouncedOnceWhenItsLastConditionIsReached) {
    BeginQuest(4);
    BeginQuest(5);
    BeginQuest(6);
    Evolve(2);
    Evolve(3);
    // Quest 5 completes the shop and the item in one announcement, while the pet still lacks its
    // age and follows with age 2. Quest 6 and age 3 repeat nothing.
    EXPECT_THAT(announced,
                ElementsAre(ElementsAre(FeatureType::shop, FeatureType::item), ElementsAre(FeatureType::pet)));
}

// An announcement needs a message that carries the very value of a condition. Quest 6 and age 103
// skip 5 and 102, yet both conditions count as met.
TEST_F(FeatureUnlockTest, JumpingPastAConditionUnlocksSilently) {
    BeginQuest(6);
    Evolve(3);
    EXPECT_TRUE(Service().IsUnlocked(FeatureType::pet));
    EXPECT_TRUE(announced.empty());
}

}  // namespace
