/*
 * Restarts the game with a moved clock to check what the login service counts and keeps: login
 * days, creation time and seconds played.
 */
#include "Scripts/Authentication/AuthService.h"

#include "Scripts/Player/PlayerService.h"
#include "Support/GameTest.h"
#include "Support/Journals.h"

namespace {

using PlayerService::AuthService;
using AuthServiceTest = Testing::GameTest;

TEST_F(AuthServiceTest, EachDayCountsOnceAndOnlyTheFirstStartIsReported) {
    // The hours add up from noon on the first day: 13:00, then 01:00 on day two, then four days
    // on. Skipped days add nothing, so the count reaches 3.
    for (const auto [hoursLater, days] : {std::pair{0, 1}, {1, 1}, {12, 2}, {100, 3}, {1, 3}}) {
        Quit();
        options.Now += std::chrono::hours{hoursLater};
        Boot();
        AuthService().OnLogin();
        EXPECT_EQ(AuthService().GetLoginDayNumber(), days) << hoursLater;
    }
    EXPECT_THAT(NamesOf(ReadJournal(data, "attribution.jsonl", "event")), testing::ElementsAre("af_first_open"));
    // 2030-01-01T12:00:00Z.
    EXPECT_EQ(AuthService().GetCreatedTime(), 640'290'960'000'000'000);
}

TEST_F(AuthServiceTest, TimePlayedIsSavedEverySixSecondsAndLeavesOutTimeAway) {
    Boot();
    AuthService().OnLogin();
    // Stopping game time shows that real time is counted.
    Engine::App().Time().TimeScale = 0;
    stage->Wait(4.5);
    EXPECT_EQ(AuthService().GetRealOnlineTime(), 0);
    stage->Wait(2);
    const auto played = AuthService().GetRealOnlineTime();
    EXPECT_THAT(played, testing::AnyOf(5, 6));

    stage->Skip(3600);
    Boot();
    AuthService().OnLogin();
    stage->Wait(6.5);
    EXPECT_EQ(AuthService().GetRealOnlineTime(), 2 * played);
}

}  // namespace
