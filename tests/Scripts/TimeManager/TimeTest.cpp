/*
 * Tests days, ticks and countdowns against a clock that the test controls, starting 30 seconds
 * before midnight UTC. stage->Wait runs frames and lets time pass, while stage->Skip moves only
 * the clock, forward or back, without ticks. TimeUpdateService hands its members a real-time tick
 * each second and game-time ticks by the frame. New-day messages and countdowns must stay right
 * when the clock jumps.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/TimeManager/TimeExtension.h"
#include "Scripts/TimeManager/TimeRemainUI.h"
#include "Scripts/TimeManager/TimeService.h"
#include "Support/GameTest.h"
#include "common/SingleBehaviour.h"

#include <fmt/ranges.h>

#include <optional>

namespace {

using namespace std::chrono_literals;
using namespace TimeManager;
using Engine::App;
using testing::ElementsAre;
using testing::FloatNear;

Engine::DateTime At(std::string_view text) {
    // A text that does not parse throws here, so a mistyped date fails the test instead of passing
    // as some default time.
    return Engine::ParseDateTime(text).value();
}

// Counts its ticks, and can run an action inside a real-time tick to disturb the round of updates
// from within.
struct Ticked final : Engine::Object, IUpdateInRealTime, IUpdateInGameTime {
    void UpdateInGameTime(float dt) override { GameTicks.push_back(dt); }
    void UpdateRealTime(float) override {
        ++RealTicks;
        // Most tests set no action, and calling an empty std::function would throw.
        if (OnRealTick) {
            OnRealTick();
        }
    }

    std::vector<float> GameTicks;
    int RealTicks = 0;
    std::function<void()> OnRealTick;
};

class TimeTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The clock and the assets have to be in place before Boot, which starts the game with
        // them.
        options.Now = At("2030-01-08T23:59:30Z");
        assets.Write("test_countdown.xml", R"(<Object><TimeRemainUI timeRemain="."/><Text text="idle"/></Object>)");
        assets.Write("texts/en/a.json", R"({"x_day": "{0} days"})");
        Boot();
    }

    static TimeUpdateService& Ticker() { return SingleBehaviour::Of<TimeUpdateService>(); }
    static TimeRemainUI& MakeCountdown() {
        auto& label = App().Scene().Instantiate(App().Assets().Require<Engine::SceneObject>("test_countdown"));
        return *label.GetComponent<TimeRemainUI>();
    }
};

TEST_F(TimeTest, DaysAndWeeksAreCountedInMidnights) {
    EXPECT_EQ(TimeService::GetTimeRemainEndOfDay(), 30s);
    EXPECT_FALSE(TimeService::IsOnNewDay(At("2030-01-08T00:00:00Z")));
    EXPECT_TRUE(TimeService::IsOnNewDay(At("2030-01-07T23:59:59Z")));
    // A week is seven midnights and not a calendar week: from 1 to 8 January there are seven, from
    // 2 January only six.
    EXPECT_TRUE(TimeService::IsOnNewWeek(At("2030-01-01T23:59:59Z")));
    EXPECT_FALSE(TimeService::IsOnNewWeek(At("2030-01-02T00:00:00Z")));

    // A negative offset is ignored. One of 30 s carries 23:59:30 exactly to midnight, which
    // already belongs to the 9th.
    TimeService::CheatTime() = -100000;
    EXPECT_EQ(TimeService::CurrentTime(), options.Now);
    TimeService::CheatTime() = 30;
    EXPECT_EQ(TimeService::TodayMidnight(), At("2030-01-09T00:00:00Z"));
}

TEST_F(TimeTest, ADailyRefreshGivesEachDayOnceAndCountsDownToTheNextDayThatItWillGive) {
    // Today is 2030-01-08, 30 s before midnight. The last day of a refresh and the days that it gave; the time left to
    // its next refresh (none: due now), whether it then gives today, and the time left after that.
    struct Case {
        std::string_view Last;
        std::vector<std::string_view> Given;
        std::optional<TimeSpan> Remaining;
        bool GivesToday;
        TimeSpan RemainingAfter;
    };
    // In the third case the last refresh lies a day ahead and no days are remembered: today is
    // given at once, but the 9th counts as given, so the next is the 10th, after 24h + 30s. In the
    // fourth the 8th, 9th and 10th are given, which leaves the 11th, after 48h + 30s.
    const Case cases[] = {
        {"2030-01-08", {}, 30s, false, 30s},
        {"2030-01-05", {}, std::nullopt, true, 30s},
        {"2030-01-09", {}, std::nullopt, true, 24h + 30s},
        {"2030-01-10", {"2030-01-08", "2030-01-09", "2030-01-10"}, 48h + 30s, false, 48h + 30s},
        {"2030-01-06", {"2030-01-08", "2030-01-06"}, 30s, false, 30s},
        {"2030-01-06", {"2030-01-09", "2030-01-06"}, std::nullopt, true, 24h + 30s},
        {"2100-06-01", {}, 30s, false, 30s},
        {"2100-06-01", {"2030-01-09", "2100-06-01"}, 24h + 30s, false, 24h + 30s},
        {"", {}, std::nullopt, true, 30s},
    };
    const auto midnight = [](std::string_view day) { return At(fmt::format("{}T00:00:00Z", day)); };
    for (const auto& [last, given, remaining, givesToday, remainingAfter] : cases) {
        const std::string label = fmt::format("{} after {}", last, fmt::join(given, " "));
        Engine::DateTime lastRefresh = last.empty() ? Engine::DateTime{} : midnight(last);
        std::vector<Engine::DateTime> daysGiven;
        std::ranges::transform(given, std::back_inserter(daysGiven), midnight);
        // Taken before GiveNewDay, which updates both lastRefresh and daysGiven.
        const TimeSpan before = TimeService::GetRemainTimeToNextRefresh(lastRefresh, daysGiven);
        if (remaining) {
            EXPECT_EQ(before, *remaining) << label;
        } else {
            // Due now is any time left of zero or less; how long a refresh is overdue does not
            // matter.
            EXPECT_LE(before, 0s) << label;
        }
        int refreshes = 0;
        TimeService::GiveNewDay(lastRefresh, daysGiven, [&] { ++refreshes; });
        // The second call on the same day must give nothing, so the count is at most one.
        TimeService::GiveNewDay(lastRefresh, daysGiven, [&] { ++refreshes; });
        EXPECT_EQ(refreshes, givesToday ? 1 : 0) << label;
        EXPECT_EQ(TimeService::GetRemainTimeToNextRefresh(lastRefresh, daysGiven), remainingAfter) << label;
    }
}

TEST_F(TimeTest, ADailyRefreshRemembersTheLastSixtyDaysThatItGave) {
    Engine::DateTime lastRefresh = At("2030-01-07T00:00:00Z");
    std::vector<Engine::DateTime> daysGiven;
    // Fills the memory oldest first, from 9 November to 7 January. Giving 8 January makes 61 days,
    // so the oldest falls out and the list begins at 10 November.
    for (int day = 60; day >= 1; --day) {
        daysGiven.push_back(TimeService::TodayMidnight() - std::chrono::days{day});
    }
    EXPECT_TRUE(TimeService::GiveNewDay(lastRefresh, daysGiven, [] {}));
    EXPECT_EQ(daysGiven.size(), TimeService::DAYS_REMEMBERED);
    EXPECT_EQ(daysGiven.front(), At("2029-11-10T00:00:00Z"));
    EXPECT_EQ(daysGiven.back(), At("2030-01-08T00:00:00Z"));
}

TEST_F(TimeTest, AClockSetBackToAnEarlierDayIsAnnouncedAndSoIsTheMidnightAfterIt) {
    Ticked member;
    Ticker().RegisterUpdateRealTime(&member);
    int days = 0;
    MessageExtension::Sub(&member, MessagePubSub::MessageId::new_day, [&] { ++days; });
    stage->Wait(31);
    // The clock goes from just after midnight on the 9th back to the 7th, which counts as a new
    // day.
    stage->Skip(-2.0 * TimeConstant::SECONDS_OF_ONE_DAY);
    stage->Wait(1.5);
    EXPECT_EQ(days, 2);
    // Leads to about 23:59:52 on the 7th. The midnight that follows must be announced, although
    // the 8th has been lived through before.
    stage->Skip(TimeConstant::SECONDS_OF_ONE_DAY - 10.0);
    stage->Wait(12);
    EXPECT_EQ(days, 3);
}

TEST_F(TimeTest, DurationsShowOnlyTheFieldsThatTheyNeed) {
    // Fractions are cut off, so 59.999 s shows 00:59. Without days the hours run past 24; with
    // days, 51 h become 2 days and 3 h. A time below zero shows as zero.
    const std::tuple<TimeSpan, bool, std::string_view> cases[] = {
        {59999ms, false, "00:59"},     {1h, true, "01:00:00"},
        {24h + 1s, false, "24:00:01"}, {51h + 4min + 5s, true, "2 days 03:04:05"},
        {240h, false, "240:00:00"},    {-5s, false, "00:00"},
    };
    for (const auto& [time, showDays, text] : cases) {
        EXPECT_EQ(TimeExtension::ToStringForDisplay(time, showDays), text);
    }
}

TEST_F(TimeTest, InGameTicksComeEverySixteenthFrameAndStopWithGameTime) {
    Ticked member;
    Ticker().RegisterUpdateInGameTime(&member);
    Ticker().RegisterUpdateRealTime(&member);
    // One frame short of the second tick. Sixteen frames make 0.25 s, so a frame lasts 1/64 s.
    stage->RunFrames(31);
    EXPECT_THAT(member.GameTicks, ElementsAre(FloatNear(0.25f, 1e-5f)));
    stage->RunFrames(1);
    EXPECT_EQ(member.GameTicks.size(), 2u);

    App().Time().TimeScale = 0;
    stage->Wait(3);
    EXPECT_EQ(member.GameTicks.size(), 2u);
    // The 32 frames before took half a second and the wait three more, so three whole seconds have
    // passed in real time although game time stood still.
    EXPECT_EQ(member.RealTicks, 3);
}

TEST_F(TimeTest, MembersJoinOnceLeaveInOrderAndOutliveOneThatThrowsOrDies) {
    Ticked thrower, twice, left, back;
    auto doomed = std::make_unique<Ticked>();
    thrower.OnRealTick = [&] {
        // The thrower is registered first, so doomed dies during the round but before its own
        // turn. The round must pass over it, take the removal of the thrower, and still reach the
        // members behind the exception.
        doomed.reset();
        Ticker().RemoveUpdateRealTime(&thrower);
        throw std::runtime_error("tick failed");
    };
    // Removing a member that has not joined must do nothing, and above all not block its later
    // registration.
    Ticker().RemoveUpdateRealTime(&back);
    for (Ticked* member : {&thrower, doomed.get(), &twice, &twice, &left, &back}) {
        Ticker().RegisterUpdateRealTime(member);
    }
    Ticker().RemoveUpdateRealTime(&left);
    stage->Wait(2.5);

    // The thrower left in its first tick, and twice has two ticks for two seconds because its
    // second registration was ignored.
    EXPECT_THAT((std::array{thrower.RealTicks, twice.RealTicks, left.RealTicks, back.RealTicks}),
                ElementsAre(1, 2, 0, 2));
    EXPECT_THAT(TakeLog(Engine::LogLevel::exception), ElementsAre(testing::HasSubstr("tick failed")));
}

TEST_F(TimeTest, EachNewDayIsAnnouncedOnceEvenWhenAHandlerThrows) {
    Ticked member;
    Ticker().RegisterUpdateRealTime(&member);
    int days = 0;
    MessageExtension::Sub(&member, MessagePubSub::MessageId::new_day, [&] {
        ++days;
        throw std::runtime_error("reset failed");
    });
    stage->Wait(29.5);
    EXPECT_EQ(days, 0);
    stage->Wait(5);
    EXPECT_EQ(days, 1);
    // Three midnights pass in one jump, yet there is only one message: the day is compared, not
    // counted up.
    stage->Skip(3 * TimeConstant::SECONDS_OF_ONE_DAY);
    stage->Wait(5);
    EXPECT_EQ(days, 2);
    // The waits add up to 39.5 s; the skipped days bring no ticks. Member keeps ticking although
    // the handler throws on both announcements.
    EXPECT_EQ(member.RealTicks, 39);
    EXPECT_EQ(TakeLog(Engine::LogLevel::exception).size(), 2u);
}

TEST_F(TimeTest, ACountdownFinishesOnceAndCanRestartItselfFromItsEnd) {
    TimeRemainUI& countdown = MakeCountdown();
    int finishes = 0;
    // A countdown of zero does not start: the text stays as it was and the callback is not called,
    // or finishes would end at 2.
    countdown.InitData(0s, [&] { ++finishes; });
    stage->Wait(1.5);
    EXPECT_EQ(stage->TextOf("test_countdown"), "idle");

    // Runs as the callback of the first countdown and starts the next on the same object, so
    // finishing must not clear what the callback has just set.
    const auto restart = [&] { countdown.InitData(3s, [&] { ++finishes; }); };
    countdown.InitData(2s, restart, false, {}, "Ends in");
    stage->Wait(1.5);
    EXPECT_EQ(stage->TextOf("test_countdown"), "Ends in 00:01");
    stage->Wait(2);
    // After 3.5 s the 2 s countdown is over and the 3 s one is running. It was given no prefix, so
    // only the separating space stands before the time.
    EXPECT_EQ(stage->TextOf("test_countdown"), " 00:02");
    stage->Wait(5);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TimeTest, ACountdownFollowsTheClockThroughASleepOrAChangeOfTheTime) {
    TimeRemainUI& countdown = MakeCountdown();
    int finishes = 0;
    countdown.InitData(10min, [&] { ++finishes; });
    // Skip gives no ticks, so a countdown that subtracted a second per tick would still show over
    // nine minutes here.
    stage->Skip(4 * 60);
    stage->Wait(1.5);
    EXPECT_EQ(stage->TextOf("test_countdown"), " 05:59");
    stage->Skip(6 * 60);
    stage->Wait(1);
    EXPECT_EQ(finishes, 1);
    // Further looks after the end must leave the text at zero and not call the callback again.
    stage->Wait(2);
    EXPECT_EQ(stage->TextOf("test_countdown"), " 00:00");
}

TEST_F(TimeTest, ACountdownReadsWhatItFollowsAtEveryLookThoughTheClockBeSetBack) {
    TimeRemainUI& countdown = MakeCountdown();
    // Such as a sale of an hour, which never has more than that left however far back the clock goes.
    const auto end = TimeService::CurrentTime() + 1h;
    // Passes a function in place of a duration, and the countdown asks it at each look. Three
    // hours back, the end is almost four hours away, and min keeps the display at one hour.
    countdown.InitData([end] { return std::min<TimeSpan>(end - TimeService::CurrentTime(), 1h); });
    EXPECT_EQ(stage->TextOf("test_countdown"), " 01:00:00");
    stage->Wait(1.5);
    EXPECT_EQ(stage->TextOf("test_countdown"), " 59:59");
    stage->Skip(-3 * 3600);
    stage->Wait(1);
    EXPECT_EQ(stage->TextOf("test_countdown"), " 01:00:00");
}

TEST_F(TimeTest, ACountdownThatIsHiddenNeverFinishes) {
    TimeRemainUI& countdown = MakeCountdown();
    countdown.InitData(2s, [] { ADD_FAILURE(); });
    stage->Wait(1.5);
    // Hiding the object ends its countdown for good: showing it again does not resume it, and
    // RemainTime stays at the last second seen.
    countdown.Node().SetActive(false);
    countdown.Node().SetActive(true);
    stage->Wait(3);
    EXPECT_EQ(countdown.RemainTime(), 1s);
}

}  // namespace
