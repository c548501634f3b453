/*
 * Plays the tutorials through the running game's own interface: the tests reach a quest, look for
 * the pointing hand and tap where it points until the service reports the tutorial finished. A
 * table of feature conditions is written before the game starts, and some tests write a small
 * tutorial of their own as well, so assets must be in place before Start. Progress is checked from
 * three sides: the tutorial service, what is shown on screen and the logged tutorial events.
 * Starting the game a second time within a test checks what was saved.
 */
#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Input.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tutorial/ActivityTutorialDialog.h"
#include "Scripts/Tutorial/TutorialService.h"
#include "Scripts/UI/TutorialHand.h"
#include "Support/BattleTest.h"

namespace {

using Engine::App;
using Money::MoneyType;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Tutorial::TutorialFeatureType;

// Each feature opens at a quest id that the tests reach step by step, from 2 for the upgrades to 6
// for the pet. The shop waits for quest 50, which no test here reaches, so it stays locked
// throughout.
constexpr const char* FEATURES = R"({"features": [
  {"featureType": "upgrades", "conditions": [{"unlockCondition": "quest", "conditionValue": 2}]},
  {"featureType": "item", "conditions": [{"unlockCondition": "quest", "conditionValue": 3}]},
  {"featureType": "dungeon", "conditions": [{"unlockCondition": "quest", "conditionValue": 4}]},
  {"featureType": "gem_dungeon", "conditions": [{"unlockCondition": "quest", "conditionValue": 4}]},
  {"featureType": "boss_dungeon", "conditions": [{"unlockCondition": "quest", "conditionValue": 5}]},
  {"featureType": "pet", "conditions": [{"unlockCondition": "quest", "conditionValue": 6}]},
  {"featureType": "shop", "conditions": [{"unlockCondition": "quest", "conditionValue": 50}]}]})";

class TutorialTest : public Testing::BattleTest {
protected:
    // Writes the table but does not start the game, because a test may still have to replace the
    // tutorial data first, as StartWith does.
    void SetUp() override { assets.Write("UnlockFeature.UnlockFeatureConfigData.json", FEATURES); }

    static Tutorial::TutorialService& Tutorials() { return PlayerService::TutorialService(); }
    static void Earn(MoneyType type, int amount) { PlayerService::MoneyService().AddMoney(type, amount); }

    // Jumps to a quest without playing the ones before it. The service is given the id first and
    // the message follows, so subscribers hear of the quest only after the service was told.
    static void ReachQuest(int id) {
        PlayerService::MainQuestService().OnCheatQuest(id);
        MessageExtension::Pub(MessagePubSub::MessageId::on_main_quest_new_created, id);
    }

    static std::vector<UI::TutorialHand*> Hands() { return App().Scene().FindAllByType<UI::TutorialHand>(); }

    /// Taps where the topmost hand points, and returns false when there is none.
    bool FollowHand() {
        // Gives the next hand time to appear after the previous tap. A rewards dialog that came up
        // meanwhile is closed first, before any hand is looked for.
        game->Wait(0.8);
        if (Shows("modal_show_rewards")) {
            game->Wait(2);
            Tap("modal_show_rewards/closeBtn");
        }
        const auto hands = Hands();
        if (hands.empty()) {
            return false;
        }
        // The counter belongs to the fixture, so the pictures of one test are numbered through all
        // its tutorials and restarts: tutorial_01, tutorial_02 and so on.
        Inspect(fmt::format("tutorial_{:02}", ++_handCount));
        const Engine::SceneObject& hand = hands.back()->Node();
        // The glove's picture has empty corners, which may leave the screen.
        const Engine::Rect glove = hand.GetComponentInChildren<Engine::Image>()->Node().WorldRect();
        // Points at 20% and 80% of the picture's width and height stand for the visible glove;
        // both must lie on the canvas.
        EXPECT_TRUE(Engine::Rect({}, Engine::CANVAS_SIZE).Contains(glove.At({0.2f, 0.2f}))) << hand.Path();
        EXPECT_TRUE(Engine::Rect({}, Engine::CANVAS_SIZE).Contains(glove.At({0.8f, 0.8f}))) << hand.Path();
        // The point to be tapped must hit a control, or the player would be sent to a dead spot,
        // and the glove must not hide any text.
        EXPECT_NE(App().Input().ControlAt(hand.WorldPosition()), nullptr) << hand.Path();
        EXPECT_THAT(TextsUnderHand(hand), IsEmpty()) << hand.Path();
        game->Touch(hand.WorldPosition());
        Settle();
        return true;
    }

    // Allows eight taps: a tutorial still unfinished after the eighth fails at the check. The
    // ASSERT macros leave only this helper, so after a failure the calling test goes on with its
    // next line.
    void FollowToTheEnd(Tutorial::TutorialFeatureType tutorial) {
        SCOPED_TRACE(Engine::EnumName(tutorial));
        for (int taps = 0; !Tutorials().IsTutorialTypeFinish(tutorial); ++taps) {
            ASSERT_LT(taps, 8);
            ASSERT_TRUE(FollowHand()) << game->Execute("state");
        }
        game->Wait(1);
        // A tutorial may end during a battle, where the pause button is shown. Quitting through
        // the pause dialog ends that battle before the next tutorial is tried.
        if (Shows("pauseBtn")) {
            Tap("pauseBtn");
            Tap("modal_pause/quitBtn");
            game->Wait(1);
        }
        EXPECT_FALSE(Tutorials().IsInAnyTutorial());
    }

    /// Starts with one tutorial, opened by `conditions`.
    void StartWith(std::string_view conditions, std::string_view steps) {
        // Doubled braces come out as single ones, while the two plain pairs take the conditions
        // and the steps. Both arguments are bare, comma-separated JSON objects, since the brackets
        // around them are already here.
        assets.Write("Tutorial.TutorialDataConfig.json", fmt::format(R"({{
            "unlockConditions": [{{"tutorialFeatureType": "pet_tutorial", "conditions": [{}]}}],
            "tutorials": {{"pet_tutorial": [{}]}}}})",
                                                                     conditions, steps));
        Start();
    }

    // Turns each logged event into "id:name", such as "3:summon_pet". An event whose step_name is
    // missing or is not a string gives "1:" with nothing after the colon, while step_id has to be
    // present.
    std::vector<std::string> LoggedSteps() const {
        std::vector<std::string> steps;
        for (const auto& event : Events("tutorial")) {
            const Platform::Value* name = event.Find("step_name");
            const std::string* text = name ? name->Find<std::string>() : nullptr;
            steps.push_back(fmt::format("{}:{}", event.Find("step_id")->As<std::int64_t>(), text ? *text : ""));
        }
        return steps;
    }

private:
    int _handCount = 0;
};

TEST_F(TutorialTest, AllSixAreFinishedByFollowingTheHand) {
    Start();
    FollowToTheEnd(first_tutorial);
    // The money arrives before the quests that open the remaining tutorials, so a purchase the
    // hand asks for can be paid.
    Earn(MoneyType::gold, 100000);
    Earn(MoneyType::gem, 100);

    // Raised before each use: the upgrade tutorial gets quest 2, the item tutorial 3, the two
    // dungeons 4 and 5, and the pet 6, matching the conditions in FEATURES.
    int quest = 1;
    for (const auto tutorial : {upgrade_tutorial, item_tutorial, dungeon_gem_tutorial, dungeon_boss_tutorial}) {
        ReachQuest(++quest);
        FollowToTheEnd(tutorial);
    }

    // The restart comes between the summon and the equip.
    ReachQuest(++quest);
    for (int taps = 0; taps < 3; ++taps) {
        ASSERT_TRUE(FollowHand());
    }
    EXPECT_EQ(PlayerService::PetService().GetSummonNumber(), 1);
    // The quest is not reached again after this start, so the pet tutorial can only continue from
    // what was saved.
    Start();
    EXPECT_TRUE(Tutorials().IsInAnyTutorial());
    FollowToTheEnd(pet_tutorial);
    EXPECT_THAT(Hands(), IsEmpty());
}

TEST_F(TutorialTest, TheHandDoesNotPointThroughADialogThatCoversItsTarget) {
    Start();
    WaitUntil([this] { return Shows("screen_main_menu/tutorialHand"); });
    const Engine::SceneObject& hand = game->Require("screen_main_menu/tutorialHand");
    const Engine::SceneObject& target = game->Require("screen_main_menu/fightBtn");
    // Whether any of the glove is drawn.
    const auto isDrawn = [&hand] {
        // Collected afresh on each call, so the answer reflects the scene at that moment. An entry
        // with zero alpha is still in the order but does not count as drawn.
        Engine::DrawOrder order;
        order.Collect(App().Scene().Roots(), App().Renderer().Camera);
        for (std::size_t i = 0; i < order.Count(); ++i) {
            if (order[i].Drawable->Node().IsWithin(hand) && order[i].State.Alpha > 0) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(isDrawn());

    Tap("settingBtn");
    game->Wait(0.5);
    EXPECT_FALSE(isDrawn());
    // The hand is covered rather than removed, which is why the same object can be asked again
    // once the dialog is closed.
    EXPECT_TRUE(hand.GetComponent<UI::TutorialHand>()->IsCovered());
    Tap("modal_setting/closeBtn");
    game->Wait(0.5);
    EXPECT_TRUE(isDrawn());
    EXPECT_TRUE(target.WorldRect().Contains(hand.WorldPosition()));
}

TEST_F(TutorialTest, ConditionsStayMetAndOpenTheTutorialOnlyTogether) {
    StartWith(
        R"({"tutorialUnlockType": "enough_money", "money": "gold", "targetValue": 500},
                 {"tutorialUnlockType": "main_quest_claimed", "targetId": 3})",
        R"({"stepId": 1, "tutorialData": [{"subStepId": 1, "tutorialType": "enter_campaign", "requireNumber": 1, "finishStep": true}]})");
    Earn(MoneyType::gold, 500);
    // Spends the 500 gold again, so the money condition holds only if it was remembered from the
    // moment it was met.
    PlayerService::MoneyService().SubMoney(MoneyType::gold, {Resource::UnitType::normal, 500});
    ReachQuest(3);
    EXPECT_FALSE(Tutorials().IsInAnyTutorial());
    // Quest 3 counts as claimed once quest 4 is the current one; with quest 3 merely reached, the
    // second condition is still open.
    ReachQuest(4);
    EXPECT_TRUE(Tutorials().IsInAnyTutorial());
}

TEST_F(TutorialTest, AStepThatEndsAsItStartsCountsOnceAndLeavesNothingBehind) {
    // Step 1 is satisfied at once, so the guide listed after its main sub-step must never start; step 2 is missing.
    StartWith(R"({"tutorialUnlockType": "main_quest_claimed", "targetId": 1})", R"(
        {"stepId": 1, "tutorialData": [
            {"subStepId": 1, "tutorialType": "enter_main_menu_function", "screen": "screen_upgrades", "requireNumber": -1},
            {"subStepId": 3, "tutorialType": "summon_item", "requireNumber": 0, "finishStep": true},
            {"subStepId": 2, "tutorialType": "enter_main_menu_function", "screen": "screen_shop", "requireNumber": -1}]},
        {"stepId": 3, "tutorialData": [
            {"subStepId": 1, "tutorialType": "summon_pet", "requireNumber": 0, "finishStep": true},
            {"subStepId": 2, "tutorialType": "equip_pet", "requireNumber": 1}]},
        {"stepId": 4, "tutorialData": [{"subStepId": 1, "tutorialType": "summon_item", "requireNumber": 9, "finishStep": true}]})");
    // Quest 2 means that quest 1 has been claimed, which is the single condition of this tutorial.
    ReachQuest(2);
    // Completes summon_pet in step 3. The equip_pet sub-step behind it is still waiting when the
    // log is read.
    MessageExtension::Pub(MessagePubSub::MessageId::pet_summon_success, 1);
    game->Wait(1);
    EXPECT_FALSE(Shows("activity_main_menu/tutorialHand"));
    // The missing step 2 leaves no entry, and step 1 reports summon_item once.
    EXPECT_THAT(LoggedSteps(), ElementsAre("1:", "1:summon_item", "3:summon_pet"));

    // The main sub-step was the save point, so the restart skips the rest of step 3 and waits in step 4.
    Start();
    // Would satisfy the equip_pet of step 3 if that were still waiting. The log must stay at three
    // entries, because step 4 asks for nine item summons.
    MessageExtension::Pub(MessagePubSub::MessageId::pet_equipped);
    EXPECT_TRUE(Tutorials().IsInAnyTutorial());
    EXPECT_EQ(LoggedSteps().size(), 3);
}

TEST_F(TutorialTest, TheBoardShowsItsTextAndReportsItsClosing) {
    Start();
    int closed = 0;
    // Without the opening animation the board is in its final place after a single frame, so its
    // position can be measured at once.
    UIService::OpenActivity(UI::ActivityType::activity_tutorial_dialog,
                            {.PlayAnim = false,
                             .Args = {"Food buys soldiers. Send them!", std::function<void()>{[&] { ++closed; }}, 1.0f,
                                      Tutorial::BoardPosition::top}});
    game->RunFrames(1);
    Inspect("tutorial_board");
    // At the top position the board's upper edge lies 150 below the canvas height of 1920, that is
    // at 1770.
    EXPECT_EQ(game->Require("boardRect").WorldRect().Max.y, 1920 - 150);
    Tap("boardRect/closeBtn");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shows("activity_tutorial_dialog"));
}

}  // namespace
