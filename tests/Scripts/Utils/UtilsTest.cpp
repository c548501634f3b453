/*
 * Exercises the shared helpers in one scene: sorting by height, delayed calls, scrolling, cheat
 * objects, tappable words and the network switch. Each test boots the game and loads the scene
 * anew, then looks up its nodes by path. Much of the work happens over frames, so the tests let
 * frames or seconds pass before they look at the result.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Utils/ClickableText.h"
#include "Scripts/Utils/CustomUtilities.h"
#include "Scripts/Utils/Extension.h"
#include "Scripts/Utils/SortLayer.h"
#include "Scripts/Utils/UtilityGame.h"
#include "Support/GameTest.h"
#include "drive/Driver.h"

namespace {

using Engine::App;
using Engine::SortingGroup;
using testing::ElementsAre;

// The positions are chosen for the numbers in the tests: the heights of high and low give the
// sorting orders, and the content, 1000 tall in a list of 200, can scroll by 800.
constexpr const char* SCENE = R"(<Object>
  <Object name="field">
    <Object name="high" pos="0 0.2505"><SortingGroup/><Object name="part"><SortingGroup/><SortLayer/></Object></Object>
    <Object name="low" pos="0 -0.75"><SortLayer/><Object name="body" active="false"><SortingGroup/></Object></Object>
  </Object>
  <Object name="ui"><Canvas fillsScreen="true"/>
    <Object name="cheat"><CheatObject targets="extra"/></Object>
    <Object name="extra"/>
    <Object name="list" size="400 200"><ScrollView/>
      <Object name="content" anchor="wide-top" pivot="0.5 1" size="0 1000">
        <Object name="middle" anchor="top" pos="0 -600" size="100"/>
        <Object name="last" anchor="top" pos="0 -980" size="40"/>
      </Object>
    </Object>
    <Object name="story" pos="0 500" size="300 200"><ClickableText textTarget="."/><Text wrap="true" raycast="true"/></Object>
  </Object></Object>)";

class UtilsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        assets.Write("test_utils.xml", SCENE);
        Boot();
        App().Scene().Load("test_utils");
    }

    template <class T>
    T& Get(std::string_view path) const {
        // The component has to sit on the named node itself, as the result is dereferenced
        // unchecked.
        return *stage->Require(path).GetComponent<T>();
    }
};

TEST_F(UtilsTest, LowerObjectsSortInFrontThroughTheGroupOfTheirOwnBranch) {
    // The only group below low is on an inactive child, hence the search that includes inactive
    // nodes.
    const auto& lowGroup = *stage->Require("low").GetComponentInChildren<SortingGroup>(true);
    // The order is the world height times -1000 without its fraction: 0.2505 gives -250 and -0.75
    // gives 750. The SortLayer sits on part, which has a group too, but the order goes to the
    // group of high above it.
    EXPECT_EQ(Get<SortingGroup>("high").Order, -250);
    EXPECT_EQ(lowGroup.Order, 750);
    EXPECT_EQ(CustomUtilities::GetComponentInBranch<SortingGroup>(Get<Utils::SortLayer>("low"), false), nullptr);

    // Moving the parent lifts low to a world height of 0.25, and the order follows with the next
    // frame.
    stage->Require("field").Position.y = 1;
    stage->RunFrames(1);
    EXPECT_EQ(lowGroup.Order, -250);
}

TEST_F(UtilsTest, DelaysKeepTheirOwnClockAndEndWithTheirObject) {
    auto& owner = Get<Utils::SortLayer>("low");
    std::string calls;
    // With the game's time stopped, the first delay cannot run out, while real time and frames go
    // on.
    App().Time().TimeScale = 0;
    Extension::StartDelayMethod(owner, 0.1f, [&] { calls += "game "; }).Forget();
    Extension::StartDelayMethodRealTime(owner, 0.1f, [&] { calls += "real "; }).Forget();
    Extension::StartDelayMethodByFrame(owner, 2, [&] { calls += "frames "; }).Forget();
    stage->Wait(1);

    // Deactivating the owner drops the delay that is still waiting, and one started on an inactive
    // owner never runs. Making it active again brings neither back.
    owner.Node().SetActive(false);
    Extension::StartDelayMethod(owner, 0.1f, [&] { calls += "inactive "; }).Forget();
    owner.Node().SetActive(true);
    App().Time().TimeScale = 1;
    stage->Wait(1);
    // Two frames pass sooner than 0.1 seconds, so that call comes first.
    EXPECT_EQ(calls, "frames real ");
}

TEST_F(UtilsTest, ScrollingCentresAnElementAsFarAsTheListGoes) {
    auto& list = Get<Engine::ScrollView>("list");
    UtilityGame::ScrollToCenter(list, stage->Require("middle"), UtilityGame::VERTICAL);
    stage->Wait(0.6);
    EXPECT_NEAR(stage->Require("middle").WorldPosition().y, list.Node().WorldPosition().y, 0.1);

    // Centring this element would take a scroll of 980 - 100 = 880, beyond the 800 there are, so
    // the list stops at its lower end, which is position 0.
    UtilityGame::ScrollToCenter(list, stage->Require("last"), UtilityGame::VERTICAL);
    stage->Wait(0.6);
    EXPECT_NEAR(list.NormalizedPosition(UtilityGame::VERTICAL), 0, 1e-4);
    // The content is as wide as the list, so there is no horizontal range to divide by and the
    // result is 0.
    EXPECT_EQ(UtilityGame::NormalizeScrollDistance(list, UtilityGame::HORIZONTAL, 50), 0);
    EXPECT_THROW(UtilityGame::NormalizeScrollDistance(list, 3, 50), std::out_of_range);
}

TEST_F(UtilsTest, CheatObjectsShowOnlyInTheDeveloperMode) {
    for (const bool shown : {false, true, false}) {
        EXPECT_EQ(stage->Find("cheat") != nullptr, shown);
        EXPECT_EQ(stage->Find("extra") != nullptr, shown);
        // The switch comes after the checks, so each round sees the state that the round before it
        // left.
        PlayerService::ChangeCheatStatus();
    }
}

TEST_F(UtilsTest, OnlyColouredWordsAreUnderlinedAndAnswerTaps) {
    std::vector<std::pair<int, int>> taps;
    Get<Utils::ClickableText>("story").InitData(
        {7, "Feed <color=#ff0000>hungry\nsoldiers</color> now", {{"hungry\nsoldiers", 3}, {"absent", 4}}},
        [&](int message, int word) { taps.emplace_back(message, word); });
    stage->RunFrames(3);
    // The coloured phrase runs over two lines and gets an underline on each; the word that the
    // text does not contain adds none.
    EXPECT_EQ(stage->Require("story").Children().size(), 2u);

    const auto& text = Get<Engine::Text>("story");
    // Counted without the colour tags, these characters lie in "Feed", "hungry" and "now", so only
    // the second tap may answer.
    for (const std::size_t character : {1, 6, 22}) {
        // The offset leads from the corner of the character into its body, and the transform from
        // the text's own space to the world.
        const Engine::Vec2 corner = text.CurrentLayout().Characters.at(character).Position;
        stage->Touch(text.Node().WorldTransform()(corner + Engine::Vec2{4, -20}));
    }
    EXPECT_THAT(taps, ElementsAre(std::pair{7, 3}));
}

TEST_F(UtilsTest, TheDriverSwitchesTheNetwork) {
    auto& driver = Launch<Drive::Driver>();
    EXPECT_TRUE(UtilityGame::CheckInternetConnection());
    driver.Execute("network off");
    // An unknown argument is refused and leaves the network off.
    EXPECT_THAT(driver.Execute("network maybe"), testing::HasSubstr(R"("ok":false)"));
    EXPECT_FALSE(UtilityGame::CheckInternetConnection());
    driver.Execute("network on");
    EXPECT_TRUE(UtilityGame::CheckInternetConnection());
}

}  // namespace
