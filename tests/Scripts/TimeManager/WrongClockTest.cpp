#include "Scripts/DailyQuest/DailyQuestService.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopConstant.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/TimeManager/TimeService.h"
#include "Support/PlayTest.h"
#include "Support/QuestTables.h"

namespace {

using namespace std::chrono_literals;
using Money::MoneyType;
using testing::Each;
using testing::ElementsAre;
using TimeManager::TimeSpan;

constexpr double HOUR = 3600;

/// The three daily refreshes of the game, played over sessions whose clocks disagree: the daily quests, the dungeon
/// keys and the free gems of the shop.
class WrongClockTest : public Testing::PlayTest {
protected:
    void SetUp() override { Testing::WriteDailyQuests(assets, {{"kill_enemy", 5}}); }

    /// A session whose clock reads `time` at its start, in which the dungeon hub and the shop are opened.
    void PlayAt(std::string_view time) {
        Quit();
        options.Now = Engine::ParseDateTime(time).value();
        Start();
        OpenTheDailyViews();
    }

    static void OpenTheDailyViews() {
        PlayerService::DungeonService().CheckRefreshNewDay();
        PlayerService::ShopService().CheckRefreshNewDay();
    }

    /// Takes all that a day gives: both dungeons' keys, the free gems and the daily quest.
    static void UseUpTheDay() {
        for (const MoneyType key : {MoneyType::gem_dungeon_key, MoneyType::boss_dungeon_key}) {
            PlayerService::MoneyService().SubMoney(key, PlayerService::MoneyService().GetMoney(key));
        }
        // A new game's dungeons are first saved with their first change, such as this.
        PlayerService::DungeonService().OnSelectDungeon(true, Dungeon::DungeonType::gem_dungeon);
        while (PlayerService::ShopService().HasFreeGemsLeft()) {
            PlayerService::ShopService().OnWatchedAdGetFreeGem();
        }
        MessageExtension::Pub(MessagePubSub::MessageId::enemy_die, 5);
        PlayerService::DailyQuestService().ClaimOneQuest(1);
    }

    /// Gem keys, boss keys, free gems left, and whether the daily quest can still be finished.
    static std::vector<int> WhatTheDayHolds() {
        const auto held = [](MoneyType type) {
            return PlayerService::MoneyService().GetMoney(type).GetValueInInteger();
        };
        const Quest::PlayerQuest* quest = PlayerService::DailyQuestService().GetPlayerQuest(1);
        return {held(MoneyType::gem_dungeon_key), held(MoneyType::boss_dungeon_key),
                ShopConstant::SHOP_GEM_WATCH_AD_LIMIT - PlayerService::ShopService().GetWatchedAdNumber(),
                quest->QuestState == Quest::QuestState::doing};
    }

    static std::vector<TimeSpan> Countdowns() {
        return {PlayerService::DungeonService().GetRemainTimeToRefreshNewDay(),
                PlayerService::DailyQuestService().GetRemainTimeToRefreshNewDay(),
                PlayerService::ShopService().GetRemainTimeToRefreshNewDay()};
    }
};

/// The corrected clock of a session that follows one at a clock set far ahead.
class FarAheadClockTest : public WrongClockTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(FarAheadClockTest, HoldsBackNoRefreshPastTheNextMidnightOnceCorrected) {
    PlayAt("2100-06-01T12:00:00Z");
    UseUpTheDay();

    PlayAt(GetParam());
    EXPECT_THAT(Countdowns(), Each(testing::AllOf(testing::Gt(11h), testing::Le(12h))));
    EXPECT_THAT(WhatTheDayHolds(), ElementsAre(0, 0, 0, 0));
    game->Skip(12 * HOUR);
    game->Wait(1.5);
    OpenTheDailyViews();
    EXPECT_THAT(WhatTheDayHolds(), ElementsAre(2, 2, 3, 1));
    EXPECT_THAT(Countdowns(), Each(testing::AllOf(testing::Gt(23h), testing::Le(24h))));
}

INSTANTIATE_TEST_SUITE_P(Corrected, FarAheadClockTest, testing::Values("2030-01-06T12:00:00Z", "1970-01-01T12:00:00Z"));

TEST_F(WrongClockTest, MovingTheClockBackAndForthOverAMidnightGivesThatDayOnce) {
    PlayAt("2030-01-06T23:59:00Z");
    game->Skip(120);
    game->Wait(1.5);
    OpenTheDailyViews();
    ASSERT_THAT(WhatTheDayHolds(), ElementsAre(2, 2, 3, 1));
    UseUpTheDay();

    // Once in a running game, and once more over two sessions.
    for (const bool isRestarted : {false, true}) {
        game->Skip(-120);
        game->Wait(1.5);
        if (isRestarted) {
            Start();
        }
        OpenTheDailyViews();
        // Both days were given, so the countdowns run to the midnight after them.
        EXPECT_THAT(Countdowns(), Each(testing::Gt(24h)));
        game->Skip(120);
        game->Wait(1.5);
        if (isRestarted) {
            Start();
        }
        OpenTheDailyViews();
        EXPECT_THAT(WhatTheDayHolds(), ElementsAre(0, 0, 0, 0)) << isRestarted;
    }
    EXPECT_THAT(Countdowns(), Each(testing::Gt(23h)));
}

/// Sessions whose clocks go two days back, back again, and to 1970, with all that each day gave taken between them:
/// the gem and boss keys, free gems and daily quests that each session finds, once over restarts and once in one run.
/// A day two back was never given, so it is; 1970 lies so far behind the last refresh that that one counts as its own.
class SetBackClockTest : public WrongClockTest, public testing::WithParamInterface<bool> {
protected:
    void MoveTo(std::string_view time) {
        const Engine::DateTime to = Engine::ParseDateTime(time).value();
        if (GetParam()) {
            game->Skip(std::chrono::duration<double>(to - TimeService::CurrentTime()).count());
            game->Wait(1.5);
            OpenTheDailyViews();
        } else {
            PlayAt(time);
        }
    }
};

TEST_P(SetBackClockTest, GivesEachDayOnceWhicheverWayTheClockGoes) {
    const std::vector<int> fresh{2, 2, 3, 1};
    const std::vector<int> none{0, 0, 0, 0};
    const std::pair<std::string_view, std::vector<int>> sessions[] = {
        {"2030-01-05T12:00:00Z", fresh}, {"2030-01-03T12:00:00Z", fresh}, {"2030-01-05T12:00:00Z", none},
        {"1970-01-02T12:00:00Z", none},  {"2030-01-05T12:00:00Z", none},
    };
    PlayAt(sessions[0].first);
    for (const auto& [time, holds] : sessions) {
        MoveTo(time);
        EXPECT_EQ(WhatTheDayHolds(), holds) << time;
        UseUpTheDay();
    }
    // Each countdown ends at the refresh that it counted to.
    const TimeSpan first = std::ranges::min(Countdowns());
    EXPECT_THAT(Countdowns(), Each(testing::AllOf(testing::Gt(11h), testing::Le(12h))));
    game->Skip(std::chrono::duration<double>(first).count() + 1);
    game->Wait(1.5);
    OpenTheDailyViews();
    EXPECT_EQ(WhatTheDayHolds(), fresh);
}

INSTANTIATE_TEST_SUITE_P(OverRestartsAndInOneRun, SetBackClockTest, testing::Bool());

}  // namespace
