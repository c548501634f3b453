/*
 * Checks the daily quests over a day: progress, claims, the notification dot, the reset at
 * midnight and the link to the main quest. SetUp writes two quests that count the same kills, then
 * starts the game at noon. Start restarts the game from its saves while the stage clock runs on,
 * so skipping hours decides whether a restart falls on the same day.
 */
#include "Scripts/DailyQuest/DailyQuestService.h"

#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/PlayTest.h"
#include "Support/QuestTables.h"

namespace {

using namespace Base::LogicCode;
using namespace std::chrono_literals;
using MessagePubSub::MessageId;
using Notification::ShowNotificationType;

constexpr double HOUR = 3600;

class DailyQuestDayTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        // Quest 1 needs 5 kills; quest 2 needs 2 and is claimed through an ad.
        Testing::WriteDailyQuests(assets, {{"kill_enemy", 5}, {.Type = "kill_enemy", .Require = 2, .IsAd = true}});
        Testing::WriteMainQuests(assets, {{"clear_daily_quest", 3}});
        Start();
    }

    static DailyQuest::DailyQuestService& Service() { return PlayerService::DailyQuestService(); }
    static void Kill(int count) { MessageExtension::Pub(MessageId::enemy_die, count); }
    static int Progress() { return Service().GetPlayerQuest(1)->QuestProgress; }
    static int Gems() { return PlayerService::MoneyService().GetMoney(Money::MoneyType::gem).GetValueInInteger(); }
};

TEST_F(DailyQuestDayTest, AQuestPaysOnceAndTheDotFollowsWhatWaits) {
    ShowNotificationType dot = ShowNotificationType::none;
    MessageExtension::Sub(MessagePubSub::NotificationType::daily_quest_claimable,
                          [&](ShowNotificationType pushed) { dot = pushed; });
    // Two kills finish only the ad quest. Once quest 1 is finished as well, the normal dot takes
    // precedence, and the ad dot returns when quest 1 is claimed.
    Kill(2);
    EXPECT_EQ(dot, ShowNotificationType::ads);
    EXPECT_EQ(Service().ClaimOneQuest(1).LogicCode, DAILY_QUEST_NOT_CLAIMABLE);
    EXPECT_EQ(Service().ClaimOneQuest(9).LogicCode, DAILY_QUEST_NOT_HAVE_DATA);
    Kill(3);
    EXPECT_EQ(dot, ShowNotificationType::normal);
    EXPECT_EQ(Service().ClaimOneQuest(1).LogicCode, SUCCESS);
    EXPECT_EQ(dot, ShowNotificationType::ads);
    EXPECT_EQ(Service().ClaimOneQuest(2).LogicCode, SUCCESS);
    EXPECT_EQ(dot, ShowNotificationType::none);

    Start();
    EXPECT_EQ(Service().ClaimOneQuest(1).LogicCode, DAILY_QUEST_NOT_CLAIMABLE);
    EXPECT_EQ(Gems(), 30);
}

TEST_F(DailyQuestDayTest, MidnightResetsTheQuestsOfARunningGame) {
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(Service().GetRemainTimeToRefreshNewDay()), 12h);
    Kill(5);
    stage->Skip(12 * HOUR);
    // The skip only moves the clock to midnight; the running game needs a moment to notice the new
    // day.
    stage->Wait(2);
    EXPECT_EQ(Service().GetDailyQuestCanClaim(), ShowNotificationType::none);
    EXPECT_GT(Service().GetRemainTimeToRefreshNewDay(), 23h);
    Kill(1);
    EXPECT_EQ(Progress(), 1);
}

TEST_F(DailyQuestDayTest, AStartKeepsTodaysQuestsAndDropsYesterdays) {
    Kill(3);
    stage->Skip(11 * HOUR);
    Start();
    // Reloading must neither lose the 3 kills nor count later ones twice: one more gives 4. It is
    // 23:00 here, and the next skip leads to 01:00 of the following day.
    Service().ReloadPlayerCollection();
    Kill(1);
    EXPECT_EQ(Progress(), 4);
    stage->Skip(2 * HOUR);
    Start();
    EXPECT_EQ(Progress(), 0);
}

TEST_F(DailyQuestDayTest, TheMainQuestCountsTodaysFinishedQuestsAtEachClaim) {
    const auto mainProgress = [] { return PlayerService::MainQuestService().GetCurrentMainQuest().QuestProgress; };
    Kill(5);
    EXPECT_EQ(mainProgress(), 0);
    Service().ClaimOneQuest(1);
    // Five kills finish both quests, but the main quest is updated only at a claim. It then counts
    // finished quests, not claimed ones, so a single claim gives 2.
    EXPECT_EQ(mainProgress(), 2);
    stage->Skip(24 * HOUR);
    Start();
    EXPECT_EQ(mainProgress(), 0);
}

TEST(DailyQuestCollectionTest, CloudRecordsAreFiledUnderTheirOwnIds) {
    DailyQuest::PlayerDailyQuestCollection collection;
    collection.Deserialize(Platform::ValueMap::FromJson(
        R"({"daily_quest": {"any": {"quest_id": 7, "quest_progress": 2, "quest_state": 3}}})"));
    EXPECT_EQ(collection.Serialize().Find("daily_quest")->As<Platform::ValueMap>(),
              Platform::ValueMap::FromJson(R"({"7": {"quest_id": 7, "quest_progress": 2, "quest_state": 3}})"));
}

}  // namespace
