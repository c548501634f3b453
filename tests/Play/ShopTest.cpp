/*
 * Tests the shop from its price table to the player's wallet: sales that start on conditions and
 * run out, popups, limits, perks, free gems and the saved purchases. A test fills the fixture's
 * table with packs and sales, and Open writes it out and starts the game on it. Calling Open again
 * restarts the game with the player's saved state, which is how tests check what lasts. Time is
 * moved with Skip, forwards or backwards, and most purchases go through Take, which also clears
 * the rewards dialog. Gem totals are compared with a count taken beforehand.
 */
#include "Engine/Ui/Input.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Booster/BoosterService.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Effect/EffectService.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Support/MenuTest.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Base::LogicCode;
using MessagePubSub::MessageId;
using nlohmann::json;
using PlayerService::ShopService;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Shop::SpecialPackType;
using enum UI::ModalType;

// In seconds, the unit of both a sale's duration and Skip.
constexpr int HOUR = 3600;

// The id is json because some resources are named by a string, such as "gem", and others by a
// number, such as gold buff 1.
json Reward(const char* type, json id = 0, int value = 1) {
    return {{"resourceType", type}, {"resourceId", id}, {"resourceValue", value}};
}

// The target is a name or a count, depending on the condition: "shop" for an unlocked feature, 3
// for a claimed quest.
json When(const char* type, json target) {
    return {{"activateType", type}, {"targetId", target}};
}

class ShopTest : public Testing::MenuTest {
protected:
    // An empty tutorial table, written before a game starts, so that no configured tutorial gets
    // in the way of the taps.
    ShopTest() { assets.Write("Tutorial.TutorialDataConfig.json", "{}"); }

    void AddPack(const char* id, const char* type, json reward, int limit = 1) {
        // A key the table lacks starts as null, and push_back turns null into an array, so no
        // empty list has to be prepared. The order counter is shared with AddSale and follows the
        // order of the calls.
        table["packs"].push_back({{"gameProductId", id},
                                  {"name", "starter_chest"},
                                  {"packType", type},
                                  {"limit", limit},
                                  {"order", ++_order},
                                  {"rewards", json::array({reward})}});
    }

    /// Ten gems, once, within an hour.
    void AddSale(const char* type, std::vector<json> conditions = {When("feature_unlocked", "shop")}) {
        // The type doubles as the product id, so a sale can be bought or looked up by the name of
        // its type. Two sales of one type need their ids set apart afterwards.
        table["specialPacks"].push_back({{"gameProductId", type},
                                         {"name", "golden_hoard"},
                                         {"specialPackType", type},
                                         {"limit", 1},
                                         {"duration", HOUR},
                                         {"order", ++_order},
                                         {"activeConditions", conditions},
                                         {"rewards", json::array({Reward("money", "gem", 10)})}});
    }

    // The table must be complete before this call, since it is written out just ahead of the
    // start. A second call restarts the game, and the player's progress carries over.
    void Open() {
        assets.Write("Shop.ShopConfigData.json", table.dump());
        Start();
        Settle();
    }

    // Works for buttons that end in the rewards dialog, be it a purchase or a free ad. The dialog
    // has to accept taps before it can be closed, and the wait covers an ad that runs first.
    void Take(const std::string& button) {
        Tap(button);
        WaitUntil([this] { return game->CanTap("modal_show_rewards/closeBtn"); });
        Settle();
        Tap("modal_show_rewards/closeBtn");
        Pause();
    }

    void Pause() {
        // Settling alone could return before something that starts a moment later, such as the
        // next popup in a row.
        game->Wait(0.3);
        Settle();
    }

    static int Gems() { return PlayerService::MoneyService().GetMoney(Money::MoneyType::gem).GetValueInInteger(); }

    // The amounts differ so that a sum tells which offers paid: 5 for the ad, 1 and 1500 for the
    // gem packs, 100 for the first purchase bonus, and 10 for a sale from AddSale.
    json table = json::parse(R"({
      "gems": [{"gameProductId": "ad", "isAd": true, "reward": {"resourceType": "money", "resourceId": "gem", "resourceValue": 5}},
               {"gameProductId": "few", "reward": {"resourceType": "money", "resourceId": "gem", "resourceValue": 1}},
               {"gameProductId": "many", "reward": {"resourceType": "money", "resourceId": "gem", "resourceValue": 1500}}],
      "goldBuffs": [{"id": 1, "effects": [{"effectType": "campaign_gold_earn", "effectValue": 0.15, "effectCalculation": "multiply_add"}]}],
      "firstPurchase": [{"rewards": [{"resourceType": "money", "resourceId": "gem", "resourceValue": 100}]}]})");

private:
    int _order = 0;
};

TEST_F(ShopTest, ASaleBeginsWithItsLastConditionAndNeverReturns) {
    AddPack("shop_gold_buff_1", "none", Reward("buff_gold", 1));
    // Three conditions of different kinds. The test meets the gold buff and the pets first, so
    // that the quest is the last one missing.
    AddSale("shop_gold_buff_3",
            {When("x_time_use_pet", 2), When("purchase_gold_buff", 1), When("main_quest_claimed", 3)});
    Open();
    int announced = 0;
    MessageExtension::Sub(MessageId::shop_special_pack_active_new, [&] { ++announced; });
    ShopService().OnPurchaseShopPack("shop_gold_buff_1");
    // With quest 3 newly created, quest 3 itself is not yet claimed, so the sale stays shut. Once
    // quest 4 is created, 3 counts as claimed and the sale begins.
    for (const int quest : {3, 4}) {
        MessageExtension::Pub(MessageId::ally_call_spawn_pet, 1);
        MessageExtension::Pub(MessageId::ally_call_spawn_pet, 1);
        EXPECT_FALSE(ShopService().IsAnySpecialPackCanActive());
        PlayerService::MainQuestService().OnCheatQuest(quest);
        MessageExtension::Pub(MessageId::on_main_quest_new_created, quest);
        EXPECT_EQ(ShopService().IsAnySpecialPackCanActive(), quest == 4);
    }
    // The same news a second time must not announce the sale again, so the count stays at 1.
    MessageExtension::Pub(MessageId::on_main_quest_new_created, 4);
    EXPECT_EQ(announced, 1);

    Open();
    EXPECT_TRUE(ShopService().IsSpecialPackCanActive(shop_gold_buff_3));
    // The sale lasts exactly one hour, so it is over after this. The pet messages that follow
    // repeat a condition that is met already and must not start it anew.
    game->Skip(HOUR);
    Open();
    MessageExtension::Pub(MessageId::ally_call_spawn_pet, 1);
    MessageExtension::Pub(MessageId::ally_call_spawn_pet, 1);
    EXPECT_FALSE(ShopService().IsSpecialPackCanActive(shop_gold_buff_3));
}

TEST_F(ShopTest, ThePopupsFollowOneAnotherOnceARunAndTheSalesRunOutOnScreen) {
    for (const char* type : {"shop_gold_buff_3", "item_first_sale", "pet_first_sale"}) {
        AddSale(type);
    }
    Open();
    // The popups come in an order of their own: the table lists the gold buff sale first, yet its
    // dialog is the last.
    for (const std::string popup :
         {"modal_first_purchase", "modal_pet_first_sale", "modal_item_first_sale", "modal_packs_sale"}) {
        ASSERT_THAT(game->Modals(), ElementsAre(popup));
        // A popup shows no more than one pack, while the shop further down shows the three sales
        // together.
        EXPECT_FALSE(Shows("specialPackElement#2"));
        Tap(popup + "/closeBtn");
        Pause();
    }
    EXPECT_THAT(game->Modals(), IsEmpty());

    // Leaves at most 15 seconds of the sales, so the limit of 16 seconds below is enough to watch
    // them end on screen.
    game->Skip(HOUR - 15);
    Tap("shopBtn");
    EXPECT_TRUE(Shows("specialPackElement#3"));
    // Coming back to the main screen within the same run must not start the row of popups again.
    Tap("mainBtn");
    EXPECT_THAT(game->Modals(), IsEmpty());
    Tap("packSaleBtn");
    WaitUntil([this] { return !Shows("specialPackElement") && !Shows("packSaleBtn") && !Shows("firstPetSaleBtn"); },
              16);
}

TEST_F(ShopTest, ASaleThatEndedWhileTheGameSleptLeavesAtOnceAndCannotBeTaken) {
    AddSale("shop_gold_buff_3");
    Open();
    Tap("modal_packs_sale/closeBtn");
    Pause();
    Tap("packSaleBtn");
    Pause();
    ASSERT_THAT(game->Modals(), ElementsAre("modal_packs_sale"));

    // The sale ends while its dialog is open. The short wait gives the views time to notice before
    // the checks.
    game->Skip(2 * HOUR);
    game->Wait(1.5);
    EXPECT_THAT(game->Modals(), IsEmpty());
    EXPECT_FALSE(Shows("packSaleBtn"));
    const int before = Gems();
    // The refusal comes from the service itself, not just from a hidden button, and the ten gems
    // of the sale are not paid.
    EXPECT_EQ(ShopService().OnPurchaseShopSpecialPack("shop_gold_buff_3").LogicCode, SHOP_SPECIAL_PACK_NOT_ON_SALE);
    EXPECT_EQ(Gems(), before);
}

TEST_F(ShopTest, AClockSetBackNeitherLengthensASaleNorBringsOneBackThatEnded) {
    AddSale("shop_gold_buff_3");
    Open();
    const auto remaining = [] {
        return ShopService().GetSpecialPackRemainTime(ShopService().GetAllShopSpecialPackData().at("shop_gold_buff_3"));
    };

    // The sale started 1000 hours after the time the clock now shows. Counting plainly from its
    // start would leave about 1001 hours, but the time left has to stay within the hour.
    game->Skip(-1000 * HOUR);
    game->Wait(1.5);
    // Either the full hour or a value in its last minute of grace, since a second or two may have
    // passed.
    EXPECT_THAT(game->TextOf("modal_packs_sale/timeRemain"), testing::MatchesRegex(" 01:00:00| 59:[0-9][0-9]"));
    Open();
    ASSERT_TRUE(remaining().IsOnSale);
    EXPECT_LE(remaining().Remaining, std::chrono::hours{1});
    EXPECT_GT(remaining().Remaining, std::chrono::minutes{59});

    game->Skip(2 * HOUR);
    Open();
    EXPECT_FALSE(remaining().IsOnSale);
    // The sale ended with the clock two hours on. Going back 1.5 hours lands half an hour after
    // the earlier restart, when it was still on sale, and the second step goes 1000 hours further
    // back. Neither may revive it.
    for (const double back : {-1.5 * HOUR, -1000.0 * HOUR}) {
        game->Skip(back);
        Open();
        EXPECT_FALSE(remaining().IsOnSale) << back;
        EXPECT_FALSE(Shows("packSaleBtn")) << back;
    }
}

TEST_F(ShopTest, ALaterSaleOfOneTypeGetsThePopupAndTheButtonAndMayHaveNoEnd) {
    AddSale("shop_gold_buff_3", {When("main_quest_claimed", 50)});
    AddSale("shop_gold_buff_3");
    // The first sale waits for quest 50, which this test does not reach, so the second must get
    // the popup and the button although it shares the type. It needs its own product id, and a
    // duration of -1 means it has no end.
    table["specialPacks"][1].update({{"gameProductId", "later"}, {"duration", -1}});
    Open();
    Tap("modal_packs_sale/closeBtn");

    // Far longer than the hour of an ordinary sale, yet the popup returns after the restart and no
    // remaining time is shown.
    game->Skip(1000 * HOUR);
    Open();
    Tap("modal_packs_sale/closeBtn");
    Pause();
    Tap("packSaleBtn");
    EXPECT_FALSE(Shows("remainTimeUI"));
    Take("modal_packs_sale/purchaseBtn");
    EXPECT_FALSE(Shows("packSaleBtn"));
}

TEST_F(ShopTest, GemsKeysAndSpeedAreOfferedWhereThePlayerMissesThem) {
    AddPack("keys", "dungeon_key", Reward("money", "gem_dungeon_key"));
    Open();
    Tap("buffFunctionBtn");
    Pause();
    Tap("summonX10Btn");
    const int before = Gems();
    // The second gem element is the pack "few", worth one gem; the first is the ad.
    Take("modal_suggest_gem/shopGemElementSample#2/purchaseBtn");
    EXPECT_EQ(Gems(), before + 1);
    Tap("modal_suggest_gem/closeBtn");

    auto& money = PlayerService::MoneyService();
    const auto loseKeys = [&] { money.CheatSetMoney(Money::MoneyType::gem_dungeon_key, {}); };
    // With ads removed, the ad buttons below grant their reward without an ad to wait for.
    PlayerService::AdsService().OnPurchaseRemoveAds();
    loseKeys();
    Tap("dungeonBtn");
    Pause();
    // Uses up the entries that an ad button offers. The key is taken away again each round, so the
    // loop ends when the ad button is gone and the player is left with no key.
    while (Shows("gemDungeon/enterAdBtn")) {
        Tap("gemDungeon/enterAdBtn");
        WaitUntil([this] { return Shows("gemDungeon/enterBtn"); });
        loseKeys();
    }
    Tap("gemDungeon/moreKeyBtn");
    Take("modal_suggest_key/purchaseBtn");
    // The pack has a limit of one, so the dialog must not sell it twice.
    EXPECT_FALSE(game->CanTap("modal_suggest_key/purchaseBtn"));
    Tap("modal_suggest_key/closeBtn");
    EXPECT_TRUE(game->CanTap("gemDungeon/enterBtn"));

    PlayerService::CampaignService().OnEnterCampaign();
    PlayerService::CampaignService().OnEnterCampaign();
    Tap("mainBtn");
    Pause();
    Tap("modal_first_purchase/closeBtn");
    Tap("x2SpeedAds/buttonAd");
    Tap("modal_suggest_x2_permanent/buttonAd");
    // The dialog has to close and the double speed has to run, both as a result of the one tap.
    WaitUntil([this] { return game->Modals().empty() && Shows("x2RunningObj"); });
}

TEST_F(ShopTest, TheBonusStaysWithinReachWhenTheSaleThatEarnedItIsSoldOut) {
    AddSale("item_first_sale");
    Open();
    const int before = Gems();
    // Without a purchase the bonus is refused, so the 110 gems at the end are the sale's 10 and
    // the bonus's 100, paid once.
    EXPECT_EQ(ShopService().OnClaimFirstPurchaseBonus().LogicCode, SHOP_NOT_PURCHASED_ANY_PRODUCT);
    Tap("goToBtn");
    Pause();
    ASSERT_EQ(game->Screen(), "screen_shop");
    Take("specialPackElement/purchaseBtn");
    EXPECT_FALSE(Shows("specialPackElement"));

    Tap("mainBtn");
    EXPECT_FALSE(Shows("firstItemSaleBtn"));
    // The sale's own button is gone with the sale, so the bonus needs this button, with its
    // notification, to be found.
    EXPECT_TRUE(Shows("firstPurchaseBtn/normalNotificationObject"));
    Tap("firstPurchaseBtn");
    Tap("modal_first_purchase/claimBtn");
    EXPECT_FALSE(Shows("firstPurchaseBtn"));
    // The claim is saved, so a restart must not offer the bonus again.
    Open();
    EXPECT_EQ(ShopService().OnClaimFirstPurchaseBonus().LogicCode, SHOP_FIRST_PURCHASED_ALREADY_RECEIVED);
    EXPECT_EQ(Gems(), before + 110);
}

TEST_F(ShopTest, ASaleTakenInItsDialogAndAClaimedBonusSaySo) {
    AddSale("item_first_sale");
    AddSale("shop_gold_buff_3");
    Open();
    Tap("modal_first_purchase/closeBtn");
    Pause();
    for (const std::string dialog : {"modal_item_first_sale", "modal_packs_sale"}) {
        ASSERT_THAT(game->Modals(), ElementsAre(dialog));
        EXPECT_FALSE(Shows(dialog + "/takenObj"));
        // The dialog stays open after the purchase and swaps the pack for the taken sign; it is
        // closed by hand below.
        Take(dialog + "/specialPackElement/purchaseBtn");
        EXPECT_FALSE(Shows(dialog + "/specialPackElement"));
        EXPECT_TRUE(Shows(dialog + "/takenObj"));
        Inspect(dialog + "_taken");
        Tap(dialog + "/closeBtn");
        Pause();
    }

    Tap("firstPurchaseBtn");
    Pause();
    EXPECT_EQ(game->TextOf("modal_first_purchase/claimTxt"), "Claim");
    Tap("modal_first_purchase/claimBtn");
    Pause();
    EXPECT_EQ(game->TextOf("modal_first_purchase/claimTxt"), "Claimed");
    EXPECT_FALSE(game->CanTap("modal_first_purchase/claimBtn"));
    Inspect("first_purchase_claimed");
}

TEST_F(ShopTest, PacksLeaveAtTheirLimitAndPerksOnceOwned) {
    AddPack("gems", "dungeon_key", Reward("money", "gem", 7), 2);
    // The limit of -1 does not end this pack. Its card leaves because the player owns the perk.
    AddPack("ads", "remove_ad", Reward("remove_ad"), -1);
    AddPack("auto", "auto_booster", Reward("auto_booster"));
    AddPack("speed", "x2_speed_permanent", Reward("x2_speed_permanent"));
    Open();
    const int before = Gems();
    Tap("shopBtn");
    Take("normalPackElement/purchaseBtn");
    EXPECT_EQ(game->TextOf("normalPackElement/limitTxt"), "1/2");
    // The first round buys the gem pack a second time, which reaches its limit of 2. The second
    // buys the removal of ads.
    for (const std::string card : {"normalPackElement", "noAdPackElement"}) {
        Take(card + "/purchaseBtn");
        EXPECT_FALSE(Shows(card));
    }
    Take("shopGemElementSample#2/purchaseBtn");
    // Two gem packs of 7 and the small pack of 1 make 15.
    EXPECT_EQ(Gems(), before + 15);
    EXPECT_TRUE(PlayerService::AdsService().RemoveAdsActive());

    UIService::OpenModal(modal_suggest_x2_permanent);
    Pause();
    Take("modal_suggest_x2_permanent/purchaseBtn");
    EXPECT_TRUE(PlayerService::AdsService().X2SpeedPermanentActive());
    // Unlike the sale dialogs, the speed dialog closes by itself after the purchase.
    EXPECT_THAT(game->Modals(), IsEmpty());

    UIService::OpenModal(modal_booster);
    Pause();
    Take("modal_booster/autoBoosterElement/purchaseBtn");
    EXPECT_TRUE(PlayerService::BoosterService().IsUnlockedAutoBooster());
    EXPECT_FALSE(Shows("autoBoosterElement"));
}

TEST_F(ShopTest, TheSpeedDialogClosedByHandWhileItsRewardsLeaveDoesNotCloseAgain) {
    AddPack("speed", "x2_speed_permanent", Reward("x2_speed_permanent"));
    Open();
    UIService::OpenModal(modal_suggest_x2_permanent);
    Pause();
    // Take is not used here, because it would close the rewards and let time pass before the
    // dialog could be tapped.
    Tap("modal_suggest_x2_permanent/purchaseBtn");
    WaitUntil([this] { return game->CanTap("modal_show_rewards/closeBtn"); });
    Settle();
    // Both in one frame, before the dialog closes by itself under the rewards that leave.
    auto& input = Engine::App().Input();
    for (const char* button : {"modal_show_rewards/closeBtn", "modal_suggest_x2_permanent/quitBtn"}) {
        const Engine::Vec2 place = game->Require(button).WorldRect().Center();
        input.PointerDown(place);
        input.PointerUp(place);
    }
    // Gives the dialog's own closing time to come due after it was already closed by hand.
    game->Wait(1);
    EXPECT_THAT(game->Modals(), IsEmpty());
    EXPECT_TRUE(PlayerService::AdsService().X2SpeedPermanentActive());
}

TEST_F(ShopTest, ThreeAdsADayGiveGemsAndMidnightBringsThemBack) {
    Open();
    const int before = Gems();
    EXPECT_TRUE(Shows("shopBtn/normalNotificationObject"));
    Tap("shopBtn");
    EXPECT_EQ(game->TextOf("shopGemElementSample#3/value"), "1.5A") << "as the wallet writes the same gems";
    Take("watchAdsBtn");
    // The label counts the ads left, not those watched: 2 of 3 after the first, and 3 of 3 on a
    // new day.
    EXPECT_EQ(game->TextOf("watchAdsBtn"), "2/3");
    EXPECT_FALSE(Shows("shopBtn/normalNotificationObject"));
    // The first ad was watched with ads still in place; the other two are granted without one.
    PlayerService::AdsService().OnPurchaseRemoveAds();
    Take("watchAdsBtn");
    Take("watchAdsBtn");
    EXPECT_TRUE(Shows("timeRemainUI"));
    // A fourth claim on the same day is refused, so the total stays at three times 5.
    EXPECT_EQ(ShopService().OnWatchedAdGetFreeGem().LogicCode, SHOP_GEM_FREE_WATCH_AD_REACHED_LIMIT);
    EXPECT_EQ(Gems(), before + 15);

    // A skip of 24 hours passes midnight once, whatever the hour. This one is noticed by the
    // running game, the next one after a restart.
    game->Skip(24 * HOUR);
    game->Wait(2);
    Take("watchAdsBtn");
    game->Skip(24 * HOUR);
    Open();
    Tap("shopBtn");
    EXPECT_EQ(game->TextOf("watchAdsBtn"), "3/3");
}

TEST_F(ShopTest, GoldBuffsCountOnceTravelToTheCloudAndFollowAReload) {
    table["goldBuffOffers"].push_back(
        {{"gameProductId", "buff"}, {"order", 1}, {"rewards", json::array({Reward("buff_gold", 1)})}});
    Open();
    const auto buffs = [] {
        return PlayerService::EffectService().GetEffectData(Effect::EffectType::campaign_gold_earn).size();
    };
    ShopService().OnPurchaseShopBuffGold("buff");
    // The offer "buff" has granted gold buff 1 already, so buying that buff directly must not add
    // a second effect: it stays at +15%, not +30%.
    ShopService().OnPurchaseGoldBuff(1);
    EXPECT_EQ(ShopService().GetPackPurchasedNumber("buff"), 1);
    EXPECT_EQ(buffs(), 1u);
    EXPECT_EQ(game->TextOf("buffValue"), "+15%");

    auto& holder = Singleton::Of<SaveLoad::SaveLoadService>().GetSaveLoadHolder(ShopService().CollectionName());
    const auto fromCloud = std::make_shared<Shop::PlayerShopCollection>();
    // A round trip through the serialized form stands for the way to the cloud and back. It has to
    // happen before the loop, which overwrites the saved collection.
    fromCloud->Deserialize(holder.GetSnapshot<Shop::PlayerShopCollection>()->Serialize());
    // The empty collection goes first, so the buff must vanish and then return. That shows a
    // reload replaces the effects instead of adding to them.
    for (const auto& collection : {std::make_shared<Shop::PlayerShopCollection>(), fromCloud}) {
        holder.SaveOffline(collection);
        ShopService().ReloadPlayerCollection();
        EXPECT_EQ(buffs(), collection == fromCloud ? 1u : 0u);
    }
}

TEST_F(ShopTest, EveryOfferOfTheGameFitsItsViews) {
    // Start is used instead of Open, so the fixture's table is not written and the game's own
    // offers are shown.
    Start();
    Tap("shopBtn");
    auto& holder = Singleton::Of<SaveLoad::SaveLoadService>().GetSaveLoadHolder(ShopService().CollectionName());
    const auto allOnSale = std::make_shared<Shop::PlayerShopCollection>();
    for (const auto& [id, pack] : ShopService().GetAllShopSpecialPackData()) {
        // Marks the special packs as activated directly, without meeting their conditions, so the
        // views have to hold them together.
        allOnSale->OnSpecialPackActivated(id);
    }
    holder.SaveOffline(allOnSale);
    ShopService().ReloadPlayerCollection();
    ShopService().OnPurchaseGoldBuff(1);
    // The collection was replaced behind the open shop, so a purchase is announced by hand to make
    // its views follow.
    MessageExtension::Pub(MessageId::shop_pack_purchase_success);
    for (int page = 0; page < 4; ++page) {
        // Scrolls the shop in steps of 1350, so the four pictures start at 0, 1350, 2700 and 4050.
        game->Require("contentGeneral").Position.y = 1350.0f * static_cast<float>(page);
        Pause();
        Inspect("shop_" + std::to_string(page));
    }
    for (const auto dialog : {modal_first_purchase, modal_item_first_sale, modal_pet_first_sale, modal_packs_sale,
                              modal_suggest_gem, modal_suggest_key, modal_suggest_x2_permanent, modal_booster}) {
        UIService::OpenModal(dialog);
        Pause();
        Inspect("shop_" + Engine::EnumName(dialog));
        UIService::CloseModal(false);
    }
    Tap("mainBtn");
    Inspect("shop_offer_buttons");
}

}  // namespace
