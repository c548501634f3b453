/*
 * Drives one buy button in a small scene of its own, with simulated fingers for its clicks and
 * with changes of the balance for its price. The fixture counts clicks through a listener, and the
 * tests compare that count and the node's scale after set times, so the durations are part of what
 * is checked.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UI/Buttons/ButtonCost.h"
#include "Support/GameTest.h"

namespace {

using Engine::App;
using Engine::Vec2;
using Money::MoneyType;

constexpr const char* SCENE = R"(<Object><Object name="ui"><Canvas fillsScreen="true"/>
  <Object name="buyBtn" size="300 120">
    <Image sprite="ui/button_green"/><ButtonExtent/><ButtonCost notEnoughSprite="ui/button_grey"/>
    <Object name="icon"><Image/></Object>
    <Object name="costTxt"><Text/></Object>
  </Object></Object></Object>)";

class GameButtonTest : public Testing::GameTest {
protected:
    void SetUp() override {
        assets.Write("test_buttons.xml", SCENE);
        Boot();
        App().Scene().Load("test_buttons");
        cost = stage->Require("buyBtn").GetComponent<UI::ButtonCost>();
        button = cost->Button();
        button->OnClick.Add(button.Get(), [this] { ++clicks; });
        stage->Wait(1);
    }

    // Leaves the finger on the button, so that the caller decides where and whether it is lifted.
    void FingerDown(double seconds) {
        App().Input().PointerDown(button->Node().WorldPosition());
        stage->Wait(seconds);
    }

    Engine::Ref<UI::ButtonCost> cost;
    Engine::Ref<UI::ButtonExtent> button;
    int clicks = 0;
};

TEST_F(GameButtonTest, HoldingRepeatsOnlyWhereItIsAllowedAndTheReleaseClicksOnceMore) {
    // Each count includes the click of the release. After 0.45 seconds no repeat has come yet,
    // which leaves 1; after 0.75 seconds three have, which makes 4.
    const std::tuple<bool, double, int> cases[] = {{false, 1, 1}, {true, 0.45, 1}, {true, 0.75, 4}};
    for (const auto& [canHold, seconds, expected] : cases) {
        clicks = 0;
        button->CanHold = canHold;
        stage->Hold("buyBtn", seconds);
        stage->Wait(1);
        EXPECT_EQ(clicks, expected) << seconds;
        EXPECT_EQ(button->Node().Scale, Vec2{1});
    }
    EXPECT_EQ(stage->Sounds.front(), "sound_click");
}

TEST_F(GameButtonTest, SlidingOffEndsTheRepeat) {
    button->CanHold = true;
    FingerDown(0.55);
    App().Input().PointerMove(Vec2{10});
    stage->Wait(1);
    App().Input().PointerUp(Vec2{10});
    stage->Wait(1);
    // The one click is the repeat that came within the 0.55 seconds; neither the wait off the
    // button nor the release there adds another.
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameButtonTest, AButtonThatIsLockedOrHiddenUnderTheFingerRegainsItsSize) {
    FingerDown(0.3);
    EXPECT_FLOAT_EQ(button->Node().Scale.x, 0.9f);
    button->Interactable = false;
    App().Input().PointerUp(button->Node().WorldPosition());
    stage->Wait(0.3);
    EXPECT_EQ(button->Node().Scale, Vec2{1});

    button->Interactable = button->CanHold = true;
    // This listener joins the one that counts, so the first repeat is counted and then hides the
    // button while the finger is still down.
    button->OnClick.Add(button.Get(), [this] { button->Node().SetActive(false); });
    FingerDown(1);
    EXPECT_EQ(button->Node().Scale, Vec2{1});
    // The count spans the whole test: the release over the locked button gave nothing, and hiding
    // the button stopped the repeats after the first.
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameButtonTest, APriceFollowsTheBalanceOfItsOwnCurrency) {
    auto& money = PlayerService::MoneyService();
    const auto& plate = *button->Node().GetComponent<Engine::Image>();
    const auto& price = *stage->Require("costTxt").GetComponent<Engine::Text>();
    const Resource::BigNumber amount{Resource::UnitType::normal, 1500};
    money.CheatSetMoney(MoneyType::gold, {});

    cost->InitData(MoneyType::gold, amount);
    // The same amount in another currency must leave the price red and the plate grey.
    money.AddMoney(MoneyType::gem, amount);
    EXPECT_EQ(price.Value(), "1.5A");
    EXPECT_EQ(price.Color, (Engine::Color{1, 0, 0}));
    EXPECT_EQ(plate.Sprite->Name, "button_grey");
    // A price that cannot be paid changes only the looks; the button still takes taps.
    EXPECT_TRUE(stage->CanTap("buyBtn"));

    // The balance changes while the button is hidden, and its colour and sprite have to follow all
    // the same.
    button->Node().SetActive(false);
    money.AddMoney(MoneyType::gold, amount);
    EXPECT_EQ(price.Color, Engine::Color{});
    EXPECT_EQ(plate.Sprite->Name, "button_green");
}

}  // namespace
