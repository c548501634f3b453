/*
 * Plays 200 random actions on a new game and on a prepared late save, where getting through them
 * is the whole check. A further test replays one narrow case, two taps on the same dialog button
 * within a single frame, during a battle.
 */
#include "Engine/Ui/Input.h"
#include "Support/BattleTest.h"
#include "monkey/LateSave.h"
#include "monkey/RandomPlayer.h"

namespace {

using RandomPlayTest = Testing::StageTest;

constexpr int ACTIONS = 200;

TEST_F(RandomPlayTest, ANewGameWithstandsIt) {
    Monkey::RandomPlayer(options).Play(ACTIONS);
}

TEST_F(RandomPlayTest, ALateGameWithstandsIt) {
    Monkey::MakeLateSave(options);
    Monkey::RandomPlayer(options).Play(ACTIONS);
}

/// What random play has found.
class HastyPlayerTest : public Testing::BattleTest {
protected:
    // No frame is run between the taps, so the second meets the dialog just as the first left it.
    // The wait then lets the game react.
    void TapAtOnce(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            const Engine::Vec2 centre = game->Require(path).WorldRect().Center();
            Engine::App().Input().PointerDown(centre);
            Engine::App().Input().PointerUp(centre);
        }
        game->Wait(1);
    }
};

TEST_F(HastyPlayerTest, AClosedDialogTakesNoSecondTapInTheSameFrame) {
    Start();
    Fight();
    Tap("pauseBtn");
    TapAtOnce({"quitBtn", "quitBtn"});
    EXPECT_TRUE(game->CanTap("fightBtn"));
}

}  // namespace
