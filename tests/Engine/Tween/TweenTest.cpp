/*
 * Runs tweens in game time and checks where they leave their targets and which of them complete.
 * Completions are counted together through listeners owned by a second object, so counting doesn't
 * depend on the ball, which one test destroys.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Scene/Scene.h"
#include "Support/StageTest.h"

namespace {

using namespace Engine;

class TweenTest : public Testing::StageTest {
protected:
    void SetUp() override {
        Boot();
        ball = App().Scene().Create("ball");
        owner = &App().Scene().Create("owner");
    }

    Tween Counted(const Tween& tween) {
        return tween.OnComplete(owner, [this] { ++completions; });
    }

    Ref<SceneObject> ball;
    SceneObject* owner = nullptr;
    int completions = 0;
};

TEST_F(TweenTest, EasesOutInGameTimeFromWhereItsTargetIsAfterTheDelay) {
    Counted(Tweens::PositionY(*ball, 110, 1).SetDelay(0.25f));
    stage->Wait(0.1);
    ball->Position.y = 10;
    stage->Wait(0.65);
    App().Time().TimeScale = 0;
    stage->Wait(1);
    // The tween starts at 0.25 from the 10 set meanwhile. Half its second has passed when time
    // stops, and the default ease is then three quarters through: 10 + 100 * 0.75 = 85.
    EXPECT_NEAR(ball->Position.y, 85, 0.01);
    App().Time().TimeScale = 2;
    stage->Wait(0.25);
    EXPECT_EQ(ball->Position.y, 110);
    stage->Wait(0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AJumpArcsAboveItsLineAndLandsOnAWorldPosition) {
    owner->Position = {5, 0};
    ball->SetParent(owner, true);
    Tweens::Jump(*ball, {8, 2}, 3, 1, 1).SetEase(Ease::linear);
    stage->Wait(0.5);
    // Halfway, the line from (0, 0) to (8, 2) is at 1 and the arc adds its full 3. The landing
    // point is (3, 2) as seen from the owner at (5, 0).
    EXPECT_NEAR(ball->WorldPosition().y, 4, 0.01);
    stage->Wait(0.5);
    EXPECT_EQ(ball->Position, Vec2(3, 2));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrWhenKilledFromItsOwnListener) {
    const Tween orphan = Counted(Tweens::Scale(*ball, 2, 0.1f));
    orphan.OnUpdate(owner, [this] { ball->Destroy(); });
    // With a duration of 0 the first update is also the last, so the kill has to count before the
    // completion is told.
    Counted(Tweens::Scale(*owner, 2, 0)).OnUpdate(owner, [this] { Tweens::KillAll(*owner); });
    stage->Wait(0.2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AFailingTweenIsLoggedOnceAndTheOthersGoOn) {
    Tweens::Value(*ball, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Counted(Tweens::Scale(*ball, 2, 0.1f));
    stage->Wait(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(TakeLog(LogLevel::exception), testing::ElementsAre("broken"));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnWithoutLosingTime) {
    Counted(Tween::Sequence(
        *owner, {Counted(Tweens::PositionY(*ball, 100, 0.255f)),
                 Tweens::PositionY(*ball, 0, 0.49f).SetEase(Ease::linear), Tweens::Scale(*ball, 3, 0.255f)}));
    stage->Wait(0.5);
    // The second step begins at 0.255 and is half done at 0.255 + 0.245 = 0.5. Time lost between
    // the steps would leave the ball above 50.
    EXPECT_NEAR(ball->Position.y, 50, 0.01);
    EXPECT_EQ(ball->Scale, Vec2(1));
    EXPECT_EQ(completions, 1);
    stage->Wait(0.5);
    EXPECT_EQ(ball->Scale, Vec2(3));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, KillingReachesTheStepsOfASequence) {
    const Tween last = Tweens::Scale(*owner, 2, 1);
    const Tween sequence = Tween::Sequence(*owner, {Tweens::PositionY(*ball, 100, 1), last});
    Tweens::KillAll(*ball);
    stage->Wait(0.5);
    EXPECT_EQ(ball->Position.y, 0);
    // Killing by target ends the ball's step but not the one with another target; killing the
    // sequence ends that too.
    EXPECT_TRUE(last.IsActive());
    sequence.Kill();
    EXPECT_FALSE(last.IsActive());
}

}  // namespace
