/*
 * Tests the player's currencies from the service call to the messages, the save file, the label on
 * screen and the cloud document. Changes go through MoneyService or ResourceService, and the tests
 * watch what follows from them: messages at once, the file after some frames. Amounts are
 * BigNumber values made of several units, so some checks compare the units themselves and not a
 * rounded total. The two document tests use a collection directly, without a booted game.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyMessage.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceService.h"
#include "Support/GameTest.h"

namespace {

using MessagePubSub::MessageId;
using Money::MoneyType;
using Platform::ValueMap;
using PlayerService::MoneyService;
using Resource::BigNumber;
using Resource::UnitType;
using testing::ElementsAre;

BigNumber Amount(int number) {
    return {UnitType::normal, number};
}

class MoneyTest : public Testing::GameTest {
protected:
    static int Balance(MoneyType type) { return MoneyService().GetMoney(type).GetValueInInteger(); }

    /// The balance that the save file holds.
    int Saved(MoneyType type) const {
        // Reading the file and decoding it into a separate collection shows what was really
        // written; asking the service would only show its state in memory.
        const ValueMap file = ValueMap::FromJson(data.Read("player_money.json"));
        Money::PlayerMoneyCollection saved;
        saved.Deserialize(file.Find("player_money")->As<ValueMap>(), SaveLoad::Store::device);
        return saved.GetMoney(type).GetValueInInteger();
    }

    /// Notes each money message from now on; a change is noted with the balance that it announces.
    void Listen() {
        MoneyService();
        // The handler asks the service for the balance instead of relying on the message, so the
        // tests also prove that the balance is already updated when the change is announced.
        MessageExtension::Sub(MessageId::money_change, [this](MoneyType type) {
            heard.push_back(fmt::format("{} is {}", Engine::EnumName(type), Balance(type)));
        });
        for (const MessageId key : {MessageId::money_earn, MessageId::money_use}) {
            MessageExtension::Sub(key, [this, key](const Money::MoneyMessage& message) {
                heard.push_back(fmt::format("{} {}", Engine::EnumName(key), message.value.GetValueInInteger()));
            });
        }
    }

    std::vector<std::string> heard;
};

TEST_F(MoneyTest, EachChangeIsAnnouncedAndTheFrameSavesTheLast) {
    Boot();
    Listen();
    MoneyService().CheatSetMoney(MoneyType::gold, Amount(900));
    MoneyService().AddMoney(MoneyType::gold, 100);
    MoneyService().SubMoney(MoneyType::gold, Amount(1));
    // A change comes first and its cause second. Setting the balance directly has no cause
    // message, so 900 appears without a money_earn.
    EXPECT_THAT(heard, ElementsAre("gold is 900", "gold is 1000", "money_earn 100", "gold is 999", "money_use 1"));
    // Saving is left to the frames that follow: after three changes in a row the file must hold
    // the last balance, 999.
    stage->RunFrames(2);
    EXPECT_EQ(Saved(MoneyType::gold), 999);
}

TEST_F(MoneyTest, SpendingStopsAtZeroButReportsTheFullValue) {
    Boot();
    MoneyService().AddMoney(MoneyType::gem, 30);
    EXPECT_TRUE(MoneyService().IsHaveEnoughMoney(MoneyType::gem, 30));
    EXPECT_FALSE(MoneyService().IsHaveEnoughMoney(MoneyType::gem, 31));
    // The comparison includes equality, so a price of zero can be paid from an empty balance.
    EXPECT_TRUE(MoneyService().IsHaveEnoughMoney(MoneyType::gold, 0));
    Listen();
    MoneyService().SubMoney(MoneyType::gem, Amount(50));
    MoneyService().SubMoney(MoneyType::gold, Amount(5));
    // With 30 gems, spending 50 leaves 0 and not -20, yet the message carries the full 50.
    // Spending from an empty balance is announced as well, although the balance doesn't move.
    EXPECT_THAT(heard, ElementsAre("gem is 0", "money_use 50", "gold is 0", "money_use 5"));
}

TEST_F(MoneyTest, BalancesSurviveARestartDigitForDigit) {
    const auto unknown = static_cast<MoneyType>(9);
    // A large unit and a small fraction are combined on purpose. Comparing the lists of units
    // after the restart would reveal a lost 0.1 that a rounded text could hide.
    const BigNumber fortune = BigNumber{UnitType::CC, 7.3f} + Resource::Unit::Normal(0.1f);
    Boot();
    MoneyService().AddMoneys({{MoneyType::gold, fortune}, {unknown, Amount(4)}});
    Boot();
    EXPECT_EQ(MoneyService().GetMoney(MoneyType::gold).ToUnits(), fortune.ToUnits());
    EXPECT_EQ(Balance(unknown), 4);
}

TEST_F(MoneyTest, RewardsAreGrantedInOrderAndCostsAreSpent) {
    using namespace Resource;
    Boot();
    Listen();
    ResourceService::AddAll({{MoneyType::gem, Amount(5)}, {MoneyType::gold, Amount(1500)}}, EarnSource::quest, {},
                            ResourceFromType::normal);
    ResourceService::SubMoney(MoneyType::gold, Amount(250), SpendSource::unlock_new_army, "10102");
    // Each reward is finished, with both of its messages, before the next one begins. Gold then
    // goes from 1500 to 1500 - 250 = 1250.
    EXPECT_THAT(heard, ElementsAre("gem is 5", "money_earn 5", "gold is 1500", "money_earn 1500", "gold is 1250",
                                   "money_use 250"));
    EXPECT_EQ(ResourceService::GetRemainValue(ResourceType::money, static_cast<int>(MoneyType::gold)), 1250);
    EXPECT_EQ(ResourceService::GetRemainValue(ResourceType::pet, 0), 0);
}

TEST_F(MoneyTest, ALabelFollowsItsOwnCurrencyEvenWhileHidden) {
    assets.Write("gem_label.xml", R"(<Object><MoneyOwnUI moneyType="gem"/>
        <Object name="icon"><Image/></Object><Object name="valueTxt"><Text/></Object></Object>)");
    Boot();
    MoneyService().AddMoney(MoneyType::gem, 250);
    auto& label = Engine::App().Scene().Instantiate(Engine::App().Assets().Require<Engine::SceneObject>("gem_label"));
    const auto& text = *label.GetComponentInChildren<Engine::Text>();
    // The amount is right as soon as the label is created, before any frame has run; the icon is
    // checked after one.
    EXPECT_EQ(text.Value(), "250");
    stage->RunFrames(1);
    // Addresses are compared, so the label must show the very sprite that the icon service
    // returns, not an equal copy.
    EXPECT_EQ(label.GetComponentInChildren<Engine::Image>()->Sprite.Get(),
              &*LoadIconService::LoadMoneyIcon(MoneyType::gem));

    label.SetActive(false);
    MoneyService().AddMoney(MoneyType::gem, 1000);
    MoneyService().AddMoney(MoneyType::gold, 7);
    // The hidden label has followed the gems to 250 + 1000 = 1250, written "1.25A". The gold added
    // last must not overwrite it.
    EXPECT_EQ(text.Value(), "1.25A");
}

TEST(MoneyDocumentTest, TheCloudHoldsEveryUnitAsAPair) {
    const ValueMap document = ValueMap::FromJson(R"({"_id": "me", "moneys": {"gem": {"money_type": 1, "money_value": {
        "normal": {"unit_type": 0, "unit_value": 250.0}, "A": {"unit_type": 1, "unit_value": 3.0}}}}})");
    Money::PlayerMoneyCollection purse;
    purse.Deserialize(document);
    // Each unit is stored on its own and the total is their sum: 250 + 3 * 1000 = 3250. Writing
    // the purse again must give the same JSON, unit by unit.
    EXPECT_EQ(purse.GetMoney(MoneyType::gem).GetValueInInteger(), 3250);
    EXPECT_EQ(purse.Serialize().ToJson(), document.ToJson());
}

TEST(MoneyDocumentTest, RecordsDecideOverTheirNamesAndACurrencyMayNotComeTwice) {
    Money::PlayerMoneyCollection purse;
    // The record is filed under "gem" but has no money_type, which reads as 0, and that is gold.
    // In the same way the entry "B" without a unit_type counts as normal, and its 2500 is split
    // into 2 A and 500.
    purse.Deserialize(ValueMap::FromJson(R"({"moneys": {"gem": {"money_value": {"B": {"unit_value": 2500.0}}}}})"));
    EXPECT_THAT(purse.GetMoney(MoneyType::gold).ToUnits(),
                ElementsAre(Resource::Unit::Normal(500), Resource::Unit{UnitType::A, 2}));
    // Here both records mean gold, the first by its missing type and the second by its explicit 0.
    // That is refused, as neither balance could be chosen over the other.
    EXPECT_THROW(purse.Deserialize(ValueMap::FromJson(R"({"moneys": {"gold": {}, "gem": {"money_type": 0}}})")),
                 Platform::ConversionError);
}

}  // namespace
