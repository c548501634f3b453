/*
 * Checks what the game writes to the analytics journal, by reading analytics.jsonl back after gold
 * is granted or spent and after a battle is logged. Money moves through ResourceService, so each
 * expected line depends on the balance left by the calls before it. Events and user properties
 * share the journal and are read apart by their kind.
 */
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Scripts/Tracking/Firebase/FirebaseBattleTracker.h"
#include "Support/GameTest.h"
#include "Support/Journals.h"

#include <map>

namespace {

using Money::MoneyType;
using Resource::BigNumber;
using Resource::EarnSource;
using Resource::ResourceFromType;
using Resource::SpendSource;
using Resource::UnitType;
using testing::ElementsAre;

class AnalyticsTest : public Testing::GameTest {
protected:
    // The journal is emptied only after the services have been asked for, so that lines written
    // until then do not count among the events of the test.
    void BootWithAnEmptyJournal() {
        Boot();
        PlayerService::AllServices();
        data.Write("analytics.jsonl", "");
    }
    std::vector<Testing::JournalLine> Events() const { return ReadJournal(data, "analytics.jsonl", "event"); }
    static void Grant(ResourceFromType from) {
        ResourceService::AddMoney(MoneyType::gold, {UnitType::normal, 10}, EarnSource::quest, "7", from);
    }
};

TEST_F(AnalyticsTest, AGrantsOriginPicksItsEvent) {
    BootWithAnEmptyJournal();
    using enum ResourceFromType;
    for (const ResourceFromType from : {normal, cheat, iap, ads}) {
        Grant(from);
    }
    // From here on a grant from ads is reported as buy_resource, where the same grant in the loop
    // above gave earn_resource.
    PlayerService::AdsService().OnPurchaseRemoveAds();
    Grant(ads);
    ResourceService::SubMoney(MoneyType::gold, BigNumber::One(), SpendSource::none, {});
    ResourceService::SubMoney(MoneyType::gold, {UnitType::normal, 4}, SpendSource::summon_pet, {});

    // Seven calls leave five events: the cheat grant and the spending with source none are not
    // reported.
    ASSERT_THAT(NamesOf(Events()),
                ElementsAre("earn_resource", "buy_resource", "earn_resource", "buy_resource", "spend_resource"));
    EXPECT_THAT(Events().front().Values,
                testing::EndsWith(R"("source": "quest", "source_id": "7", "value": 10.0, "remaining_value": 10.0})"));
    // Unreported changes still move the balance: five grants of 10 make 50, the silent spending
    // takes 1 and the last one 4, which leaves 45.
    EXPECT_THAT(
        Events().back().Values,
        testing::EndsWith(R"("source": "summon_pet", "source_id": "", "value": 4.0, "remaining_value": 45.0})"));
}

TEST_F(AnalyticsTest, ABattlesEndCarriesItsFiguresAndThePlayersProgress) {
    data.Write("player_campaign.json", R"({"player_campaign": {"CurrentAge": 2, "CharactersUnlocked": [10202]}})");
    Boot();
    ResourceService::AddMoney(MoneyType::gold, {UnitType::normal, 1500}, EarnSource::cheat, {},
                              ResourceFromType::cheat);
    Singleton::Of<Tracking::FirebaseBattleTracker>().LogBattleEnd(Tracking::FirebaseBattleType::DUNGEON_BOSS,
                                                                  {3, 2, 41, 0.5f, 12, 5, {UnitType::normal, 80}, 1});

    EXPECT_EQ(Events().back().Values,
              R"({"battle_type": "DUNGEON_BOSS", "stage_id": 3, "win": 2, "play_time": 41, "boss_remaining_hp": 0.5, )"
              R"("food_spent": 12, "food_remaining": 5, "coin_earn": 80.0, "coin_ad": 1})");
    // A property can be written more than once, and the map keeps the last value of each, so the
    // 15 counts distinct names.
    std::map<std::string, std::string> properties;
    for (const auto& line : ReadJournal(data, "analytics.jsonl", "user_property")) {
        properties[line.Name] = Platform::ValueMap::FromJson(line.Values).At("value").As<std::string>();
    }
    EXPECT_EQ(properties.size(), 15);
    EXPECT_EQ(properties["evolve_level"], "2");
    EXPECT_EQ(properties["army_2"], "1");
    EXPECT_EQ(properties["army_3"], "0");
    EXPECT_EQ(properties["remaining_gold"], "1500.00");
}

}  // namespace
