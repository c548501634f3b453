/*
 * Checks the screen layer: the order of hooks, which screens stay on the stack, the lock during
 * animations, recovery from failures and the choice of animation. Tests push the one-letter
 * templates and compare the stack, the children and the trace as short strings. Unlike a modal, a
 * covered screen is deactivated, so only the top one is expected to be shown.
 */
#include "Scripts/Orvane/Runtime/Core/LayerTest.h"

namespace Orvane {
namespace {

using Engine::LogLevel;
using testing::ElementsAre;

class ScreenContainerTest : public Testing::LayerTest {
protected:
    // Each character is a path of its own, and the trace is emptied so that a test sees only what
    // follows.
    void PushAll(std::string_view paths) {
        for (const char path : paths) {
            screens->Push(AtOnce({path}));
        }
        TakeTrace();
    }
    // Index 0 is the bottom of the stack, and an index beyond the top throws.
    Screen& At(int index) { return *screens->Screens().at(index).View; }
};

TEST_F(ScreenContainerTest, PushAndPopRunTheirHooksInOrderInsideTheCall) {
    Launch("ProbeScreen");
    PushAll("a");
    screens->Push(AtOnce("b"));
    EXPECT_EQ(TakeTrace(), "b.Initialize a.WillPushExit b.WillPushEnter a.DidPushExit b.DidPushEnter");
    EXPECT_FALSE(At(0).ActiveSelf());
    EXPECT_TRUE(IsShown(At(1)));

    // A screen stops hearing its own hooks at its exit; a listener does not.
    const auto note = [](const char* call) {
        return [call](auto...) {
            Testing::HookTrace::Current().Calls.push_back(call);
            return Engine::Task<>{};
        };
    };
    // a.WillPopEnter will be absent from the trace because a left at the push, so this listener is
    // the only sign that a was uncovered.
    ScreenExtensions::AddLifecycleEvent(At(0), {.onWillPopEnter = note("uncovering")});
    ScreenExtensions::AddLifecycleEvent(At(1), {.onWillPopExit = note("late"), .onCleanup = note("cleanup")});
    // Listeners run by rising priority around the screen's own hook: -1 comes before it, the
    // default after it.
    ScreenExtensions::AddLifecycleEvent(At(1), {.onWillPopExit = note("early")}, -1);
    screens->Pop(false);
    EXPECT_EQ(TakeTrace(), "early b.WillPopExit late uncovering b.DidPopExit cleanup");
    EXPECT_EQ(Paths(screens->Screens()), "a");
    EXPECT_TRUE(IsShown(At(0)));
    EXPECT_TRUE(screens->Interactable());
}

TEST_F(ScreenContainerTest, BringToFrontReusesTheScreenAndInitialisesItOnce) {
    Launch("ProbeScreen");
    PushAll("abc");
    const Screen* bottom = &At(0);
    // The stack goes from "abc" to "bca". The screen is initialised again although the object is
    // the old one, as the address below shows.
    screens->BringToFront(AtOnce("a"), true);
    EXPECT_EQ(TakeTrace(), "a.Initialize c.WillPushExit a.WillPushEnter c.DidPushExit a.DidPushEnter");
    EXPECT_EQ(Paths(screens->Screens()), "bca");
    EXPECT_EQ(&At(2), bottom);

    // With true, a screen that is already in front is left alone. A path that is not on the stack
    // does nothing either.
    screens->BringToFront(AtOnce("a"), true);
    screens->BringToFront(AtOnce("absent"), false);
    EXPECT_EQ(TakeTrace(), "");
    // With false, the front screen enters again. It has no partner, so no exit hooks run.
    screens->BringToFront(AtOnce("a"), false);
    EXPECT_EQ(TakeTrace(), "a.Initialize a.WillPushEnter a.DidPushEnter");
}

TEST_F(ScreenContainerTest, OnlyAPassingScreenIsReplacedByTheNext) {
    Launch("ProbeScreen");
    // The false marks b as a passing screen. It is pushed before the push of a has ended, and that
    // end must not turn b into a lasting screen or a into a passing one.
    Inside("a.DidPushEnter", [&] { screens->Push({AtOnce("b"), false}); });
    screens->Push(AtOnce("a"));
    EXPECT_EQ(Paths(screens->Screens()), "ab");
    // The passing b is dropped and c takes its place above a, so "ab" becomes "ac".
    screens->Push(AtOnce("c"));
    stage->RunFrames(1);
    EXPECT_EQ(Paths(screens->Screens()), "ac");
    EXPECT_EQ(Children(*screens), "ac");

    // c is the top screen, so this changes nothing. The next call removes a from beneath it.
    screens->DestroyRecentlyPushed("c");
    screens->DestroyRecentlyPushed("a");
    EXPECT_EQ(Paths(screens->Screens()), "c");
}

TEST_F(ScreenContainerTest, AnAnimatedPushLocksTheLayerAndRefusesOthersEvenWhilePaused) {
    Launch("ProbeScreen");
    screens->Pop(false);
    EXPECT_THAT(TakeLog(LogLevel::error),
                ElementsAre("Cannot transition because there is no screen loaded on the stack."));
    PushAll("a");
    // Transitions run on unscaled time by default, so a paused game must not stall them.
    Engine::App().Time().TimeScale = 0;
    const auto push = screens->PushAsync("b");
    stage->Wait(0.2);
    EXPECT_LT(At(0).Node().Position.x, -500);
    EXPECT_FALSE(screens->Interactable());

    screens->Push(AtOnce("c"));
    screens->Pop(false);
    const std::string busy = "Cannot transition because there is a screen already in transition.";
    // Two calls were refused, one with an error and one with a warning, both with the same words.
    EXPECT_THAT(TakeLog(LogLevel::error), ElementsAre(busy));
    EXPECT_THAT(TakeLog(LogLevel::warning), ElementsAre(busy));

    // Each animation lasts 0.3 seconds. At 0.5 the exit is over and the enter animation is under
    // way; at 0.7, past the 0.6 that both need, the push is done.
    stage->Wait(0.3);
    EXPECT_FALSE(push.IsDone()) << "the enter animation follows the exit animation";
    stage->Wait(0.2);
    EXPECT_TRUE(push.IsDone());
    EXPECT_EQ(Paths(screens->Screens()), "ab");
    EXPECT_TRUE(IsShown(At(1)));
    EXPECT_TRUE(screens->Interactable());
}

TEST_F(ScreenContainerTest, AFailedTransitionLeavesEverythingAsItWas) {
    Launch("ProbeScreen");
    PushAll("ab");
    const auto expectRecovery = [&](const Engine::Task<>& transition) {
        // Nothing here has to be waited for, so the failure must be known as soon as the call
        // returns.
        ASSERT_TRUE(transition.IsDone());
        EXPECT_THROW(transition.Result(), std::exception);
        stage->RunFrames(2);
        EXPECT_EQ(Paths(screens->Screens()), "ab");
        EXPECT_EQ(Children(*screens), "ab");
        EXPECT_FALSE(At(0).ActiveSelf());
        EXPECT_TRUE(IsShown(At(1)));
        EXPECT_FALSE(At(1).IsTransitioning() || screens->IsInTransition());
        EXPECT_TRUE(screens->Interactable());
        // One load each for a and b. The request of a failed push must have been released.
        EXPECT_EQ(OpenLoads(), 2);
        // A second root would be a half-made screen left behind in the scene.
        EXPECT_EQ(Engine::App().Scene().Roots().size(), 1u);
    };
    for (const char* path : {"", "absent", "bare"}) {
        expectRecovery(screens->PushAsync(AtOnce(path)));
    }
    // Three pushes failed but only the one of "bare" logs an error; the others report through
    // their task alone.
    EXPECT_THAT(TakeLog(LogLevel::error),
                ElementsAre("Cannot find the Screen component on the specified resource `bare`."));
    // The hooks stand in the order in which a push reaches them. At the last one b has already
    // been told to leave and has to come back.
    for (const char* hook : {"c.Initialize", "b.WillPushExit", "c.WillPushEnter"}) {
        FailIn(hook);
        expectRecovery(screens->PushAsync(AtOnce("c")));
    }
    FailIn("a.WillPushEnter");
    expectRecovery(screens->BringToFrontAsync(AtOnce("a"), true));
    FailIn("b.WillPopExit");
    expectRecovery(screens->PopAsync(false));
}

TEST_F(ScreenContainerTest, ScreensAreDrawnByRenderingOrderAndThenByAge) {
    WriteView("high", R"(<Screen renderingOrder="10" useTemplateNameAsIdentifier="false" identifier="H"/>)");
    Launch("ProbeScreen");
    PushAll("a");
    screens->Push(AtOnce("high"));
    PushAll("b");
    // The stack order is a, high, b, but the rendering order of 10 lifts H above b, which was
    // pushed later.
    EXPECT_EQ(Children(*screens), "abH");
}

TEST_F(ScreenContainerTest, TheFirstRuleThatFitsThePartnerChoosesTheAnimation) {
    assets.Write("probe_slow.xml", R"(<Object><SimpleTransitionAnimationObject duration="2" delay="1"/></Object>)");
    // The first rule fits the partner a but names no animation, so it is passed over. The third
    // has no pattern and fits whatever is left.
    WriteView("ruled", R"(<SimpleTransitionAnimationBehaviour duration="5"/><Screen><animationContainer>
        <pushEnterAnimations partnerScreenIdentifierRegex="a"/>
        <pushEnterAnimations partnerScreenIdentifierRegex="^[ax]" assetType="Object" animationObject="@probe_slow"/>
        <pushEnterAnimations animationBehaviour="."/>
      </animationContainer></Screen>)");
    Launch("ProbeScreen");
    PushAll("ab");
    screens->Push(AtOnce("ruled"));
    const Screen& ruled = At(2);
    // The second rule wins, and its length is the duration plus the delay: 2 + 1 = 3.
    EXPECT_EQ(ruled.GetAnimation(true, true, &At(0))->Duration(), 3);
    // An animation object is copied for each request, while the behaviour of the third rule is
    // shared, as the equal pointers below show.
    EXPECT_NE(ruled.GetAnimation(true, true, &At(0)), ruled.GetAnimation(true, true, &At(0)));
    EXPECT_EQ(ruled.GetAnimation(true, true, &At(1))->Duration(), 5);
    EXPECT_EQ(ruled.GetAnimation(true, true, nullptr), ruled.GetAnimation(true, true, &At(1)));
    // There is no rule for entering on a pop, so the default animation of 0.3 seconds is used.
    EXPECT_EQ(ruled.GetAnimation(false, true, &At(0))->Duration(), 0.3f);
}

TEST_F(ScreenContainerTest, AListenerHoldsTheTransitionUntilItsTaskIsDone) {
    Launch("ProbeScreen");
    const Engine::TaskSource<> gate;
    std::string received;
    // Runs before the screen is initialised, so a listener added here still hears that hook.
    const auto listen = [&](Window& window, const Args&) {
        const auto wait = [&](Args args) {
            // Arguments count from zero, so index 1 is the "x".
            received = args.Get<std::string>(1);
            return gate.GetTask();
        };
        ScreenExtensions::AddLifecycleEvent(static_cast<Screen&>(window), {.initialize = wait});
    };
    screens->Push({"a", false, listen, false}, Args{1, "x"});
    stage->RunFrames(3);
    EXPECT_EQ(received, "x");
    // The listener comes before the screen's own Initialize, so the trace stays empty while the
    // gate is closed.
    EXPECT_EQ(TakeTrace(), "");
    // Opening the gate resumes the push inside this very call, and the rest of the hooks follow at
    // once.
    gate.SetResult();
    EXPECT_EQ(TakeTrace(), "a.Initialize a.WillPushEnter a.DidPushEnter");
}

}  // namespace
}  // namespace Orvane
