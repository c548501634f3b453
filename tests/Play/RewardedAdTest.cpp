/*
 * Tests rewarded ads from the tap on a button to the answer, the reports in the journals and the
 * retry of failed loads. The fixture puts a button of its own, the bench, into the running game
 * and collects in answers what its callback is told, so a test sees both the results and how many
 * came. The bench has to exist and carry an offer before it is tapped, and StartWithButton sees to
 * both.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Scene.h"
#include "Platform/AdMediation.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Ads/ButtonAd.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Support/Journals.h"
#include "Support/PlayTest.h"

namespace {

using Engine::App;
using MessagePubSub::MessageId;
using PlayerService::AdsService;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::NamesOf;
using Testing::ReadJournal;

class RewardedAdTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        // Written before a game starts, so that Start and the later lookup of ad_bench find both
        // assets.
        assets.Write("Ads.AdsConfigData.json",
                     R"({"adConfig": [{"foodStartBonus": 1, "timeSpeedBuff": 3, "timeSpeedDuration": 10}]})");
        assets.Write("ad_bench.xml", R"(<Object><Canvas fillsScreen="true" order="100"/>
            <Include template="ad_button" name="benchBtn" text="Free" pos="0 -150"/></Object>)");
    }

    void StartWithButton() {
        Start();
        bench = App().Scene().Instantiate(App().Assets().Require<Engine::SceneObject>("ad_bench"));
        // The bench is not part of the game's own scenes, so it is kept when they change.
        bench->KeepAcrossScenes();
        Offer();
    }

    Ads::ButtonAd& Button() { return *bench->GetComponentInChildren<Ads::ButtonAd>(); }
    void Offer() {
        Button().SetOnClickWatchAd([this](bool earned) { answers.push_back(earned); }, Ads::AdPlacementType::booster);
    }
    void Watch() {
        game->Tap("benchBtn");
        // Long enough for the ad to finish; the first test still finds it running after 4.5
        // seconds.
        game->Wait(5.2);
    }
    void ForgetJournals() {
        data.Write("analytics.jsonl", "");
        data.Write("attribution.jsonl", "");
    }

    Engine::Ref<Engine::SceneObject> bench;
    std::vector<bool> answers;
};

TEST_F(RewardedAdTest, AWatchedAdHoldsTheGameAndRewardsOnceAndAnAbandonedOneNever) {
    StartWithButton();
    std::vector<std::string> placements;
    MessageExtension::Sub(MessageId::watch_ads_succeed, [&](const std::string& id) { placements.push_back(id); });
    // A scale other than 1 shows that the ad puts back the earlier value and not a default.
    App().Time().TimeScale = 2;

    game->Tap("benchBtn");
    game->Wait(4.5);
    EXPECT_EQ(App().Time().TimeScale, 0);
    Inspect("rewarded_ad");
    game->Tap("rewarded_ad/closeBtn");
    game->Wait(3);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(App().Time().TimeScale, 2);

    Watch();
    // Leaves time for a second reward, which would show as another entry in answers.
    game->Wait(6);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(placements, ElementsAre("booster"));
    EXPECT_EQ(AdsService().GetTotalAdsWatched(), 1);
    EXPECT_EQ(App().Time().TimeScale, 2);
    EXPECT_FALSE(Shows("rewarded_ad"));

    AdsService().AdsController().ShowMaxDebugger();
    game->RunFrames(1);
    Inspect("ad_debugger");
    // The abandoned ad counts as shown but not as watched, hence 2 here against 1 above.
    EXPECT_EQ(game->TextOf("ad_debugger/shown/valueTxt"), "2");
    game->Tap("ad_debugger/closeBtn");
    EXPECT_FALSE(Shows("ad_debugger"));
}

TEST_F(RewardedAdTest, WithoutAConnectionThereIsNoRewardAndLoadsBackOff) {
    StartWithButton();
    std::vector<int> failedAt;
    const double start = App().Time().GameTime();
    auto& service = App().Instance<Platform::AdMediation>();
    // Notes whole game seconds since the start, with the fraction cut off.
    service.LoadFailed.Add(&service, [&] { failedAt.push_back(static_cast<int>(App().Time().GameTime() - start)); });
    game->Tap("benchBtn");
    game->Execute("network off");
    game->RunFrames(2);
    game->Tap("benchBtn");
    EXPECT_THAT(answers, ElementsAre(false, false));

    // 2000 frames of 0.1 make 200 seconds. The gaps between failures double from 2 up to 64 and
    // then stay there: 62 + 64 is 126, 126 + 64 is 190, and the next try, at 254, lies beyond the
    // loop.
    for (int step = 0; step < 2000; ++step) {
        App().RunFrame(0.1f);
    }
    EXPECT_THAT(failedAt, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
    // The listener refers to locals of this test, so it is removed before they go out of scope.
    service.LoadFailed.Remove(&service);

    game->Execute("network on");
    // The next try may be up to 64 game seconds away, and at this scale one second of waiting
    // covers it.
    App().Time().TimeScale = 64;
    game->Wait(1);
    EXPECT_TRUE(AdsService().AdsController().IsHaveVideoRewardedAds());
}

TEST_F(RewardedAdTest, AFreeUseAndRemoveAdsGrantWithoutAnAd) {
    StartWithButton();
    Button().SetForceNoAdsThisTime();
    EXPECT_FALSE(Shows("benchBtn/iconAds"));
    game->Tap("benchBtn");
    // The free use does not carry over to a new offer, so the ad icon is back.
    Offer();
    EXPECT_TRUE(Shows("benchBtn/iconAds"));

    ResourceService::Add({Resource::ResourceType::remove_ad, 0, 1}, Resource::EarnSource::shop, {},
                         Resource::ResourceFromType::iap);
    game->Tap("benchBtn");
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(AdsService().GetTotalAdsWatched(), 0);
}

TEST_F(RewardedAdTest, AButtonThatIsGoneWhenTheAdEndsIsNotAnswered) {
    StartWithButton();
    game->Tap("benchBtn");
    // Destroyed while the ad is running. The callback must not run for a button that is gone, yet
    // the next ad has to be ready as usual.
    bench->Destroy();
    game->Wait(5.2);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(AdsService().AdsController().IsHaveVideoRewardedAds());
}

TEST_F(RewardedAdTest, MilestonesAreReportedButACheaterSendsOnlyTheRevenue) {
    StartWithButton();
    ForgetJournals();
    for (int ad = 0; ad < 4; ++ad) {
        Watch();
    }
    // The numbered show events stop at the third ad, so the fourth leaves just its impression.
    EXPECT_THAT(NamesOf(ReadJournal(data, "analytics.jsonl", "event")),
                ElementsAre("ad_impression", "campaign_reward_show_1", "ad_impression", "campaign_reward_show_2",
                            "ad_impression", "campaign_reward_show_3", "ad_impression"));
    EXPECT_THAT(
        NamesOf(ReadJournal(data, "attribution.jsonl", "event")),
        ElementsAre("af_ad_complete", "af_ad_complete", "af_ad_complete", "af_ad_complete_3_time", "af_ad_complete"));

    PlayerService::ChangeCheatStatus();
    StartWithButton();
    ForgetJournals();
    Watch();
    // Earning a gem must leave no line in either journal for a cheater.
    ResourceService::AddMoney(Money::MoneyType::gem, Resource::BigNumber::One(), Resource::EarnSource::quest, {},
                              Resource::ResourceFromType::normal);
    EXPECT_THAT(NamesOf(ReadJournal(data, "analytics.jsonl")), ElementsAre("ad_impression"));
    EXPECT_THAT(ReadJournal(data, "attribution.jsonl"),
                ElementsAre(testing::Field(&Testing::JournalLine::Kind, "ad_revenue")));
}

}  // namespace
