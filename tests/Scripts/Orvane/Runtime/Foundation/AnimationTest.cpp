/*
 * Checks the parts beneath the transitions: the easing curves, the simple animation that moves,
 * scales and fades a view, and the dispatcher that hands time to its targets. The curves are
 * tested as plain functions, the rest by running frames on the stage. The expected values follow
 * from a frame lasting a sixtieth of a second.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Core/Shared/SimpleTransitionAnimation.h"
#include "Scripts/Orvane/Runtime/Foundation/Animation/AnimationPlayer.h"
#include "Scripts/Orvane/Runtime/Foundation/Animation/UpdateDispatcher.h"
#include "Support/StageTest.h"

namespace Orvane {
namespace {

using TransitionAnimationTest = Testing::StageTest;

TEST(EasingsTest, EveryFamilyOfCurvesRunsFromZeroToOneAndMirrorsItself) {
    // The ease-in of each family at a quarter, in the order of the enumeration.
    const float quarters[] = {0.0625f,   0.015625f, 0.003906f,  0.000977f,  0.07612f,
                              0.031754f, 0.005524f, -0.005104f, -0.161152f, 0.041136f};
    for (int family = 0; family < 10; ++family) {
        SCOPED_TRACE(family);
        const auto curve = [family](int form, float p) {
            // This relies on the enumeration listing ease-in, ease-out and ease-in-out for each
            // family, starting at 1. Family 2 with form 1 gives 1 + 6 + 1 = 8.
            return Easings::Interpolate(p, static_cast<EaseType>(1 + 3 * family + form));
        };
        EXPECT_NEAR(curve(0, 0.25f), quarters[family], 1e-4);
        EXPECT_NEAR(curve(0, 0), 0, 1e-4);
        EXPECT_NEAR(curve(0, 1), 1, 1e-4);
        for (int step = 0; step <= 20; ++step) {
            const float p = step / 20.0f;
            // Ease-out is ease-in turned round: the first family gives 0.0625 at 0.25, so its
            // ease-out gives 0.9375 at 0.75.
            EXPECT_NEAR(curve(1, p), 1 - curve(0, 1 - p), 1e-4);
            // Ease-in-out is the ease-in at half size followed by the ease-out at half size.
            EXPECT_NEAR(curve(2, p / 2), curve(0, p) / 2, 1e-4);
            EXPECT_NEAR(curve(2, 0.5f + p / 2), 0.5f + curve(1, p) / 2, 1e-4);
        }
    }
    // An unknown type returns the progress unchanged.
    EXPECT_EQ(Easings::Interpolate(0.3f, static_cast<EaseType>(99)), 0.3f);
}

TEST_F(TransitionAnimationTest, TheSimpleTransitionSlidesScalesAndFadesWithoutOvershooting) {
    Boot();
    Engine::SceneObject& view = Engine::App().Scene().Create("view");
    view.SizeDelta = {200, 100};
    const auto animation = SimpleTransitionAnimationObject::CreateInstance({.duration = 1.0f,
                                                                            .easeType = EaseType::Linear,
                                                                            .beforeAlignment = SheetAlignment::Left,
                                                                            .beforeAlpha = 0.0f,
                                                                            .afterAlignment = SheetAlignment::Top,
                                                                            .afterScale = Engine::Vec2{3}});
    animation->Setup(view);
    // Setup already puts the view at its start, one full width to the left.
    EXPECT_EQ(view.Position, Engine::Vec2(-200, 0));

    std::vector<float> reports;
    const auto play = AnimationExtensions::PlayAsync(animation, [&](float progress) { reports.push_back(progress); });
    stage->RunFrames(30);
    // Half of the second has passed: the height is half of 100, the scale halfway from 1 to 3, the
    // alpha halfway from 0 to 1.
    EXPECT_NEAR(view.Position.y, 50, 0.01);
    EXPECT_NEAR(view.Scale.x, 2, 0.01);
    EXPECT_NEAR(view.GetComponent<Engine::CanvasGroup>()->Alpha, 0.5, 0.01);
    // One frame more than the 60 needed, so that rounding cannot leave the end unreached.
    stage->RunFrames(31);
    EXPECT_TRUE(play.IsDone());
    EXPECT_EQ(reports.front(), 0);
    EXPECT_EQ(reports.back(), 1);

    // Parameters that are not given keep their values, so the view still starts at the left. The
    // back curve dips below zero early on, and the view must not move beyond its start.
    animation->SetParams({.easeType = EaseType::BackEaseIn});
    animation->SetTime(0.2f);
    EXPECT_EQ(view.Position, Engine::Vec2(-200, 0));
    animation->SetParams({.duration = 0.0f});
    // With no duration the end state is reached inside the call, without a frame.
    EXPECT_TRUE(AnimationExtensions::PlayAsync(animation).IsDone());
    EXPECT_NEAR(view.Position.y, 100, 0.01);
}

TEST_F(TransitionAnimationTest, TheDispatcherUpdatesItsTargetsWithTheChosenTime) {
    struct Stopwatch : IUpdatable {
        void Update(float deltaTime) override { Seconds += deltaTime; }
        float Seconds = 0;
    };
    Boot();
    Engine::App().Time().TimeScale = 0.5f;
    const auto watch = std::make_shared<Stopwatch>();
    // The function turns the frame time into what the target receives, here ten times as much.
    UpdateDispatcher::Instance().Register(watch, [](float delta) { return 10 * delta; });
    stage->RunFrames(6);
    AnimationUpdateDeltaTime::Set(DeltaTimeType::Timescaled);
    stage->RunFrames(6);
    UpdateDispatcher::Instance().Unregister(watch);
    UpdateDispatcher::Instance().Node().Destroy();
    stage->RunFrames(6);
    // Six unscaled frames give 6 / 60 * 10 = 1, six at half speed give 0.5, and the frames after
    // Unregister add nothing.
    EXPECT_NEAR(watch->Seconds, 1.5, 1e-4);
    // The chosen time goes back to unscaled once the dispatcher is destroyed.
    EXPECT_EQ(AnimationUpdateDeltaTime::Get(), DeltaTimeType::Unscaled);
}

}  // namespace
}  // namespace Orvane
