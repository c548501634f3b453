/*
 * Tests showing and hiding activities, which are kept by resource path and can be open side by
 * side. Probe activities record their lifecycle hooks in a trace, which is compared as one string.
 * Shows made with AtOnce finish inside the call; the others need frames or time to pass, and the
 * tests use that gap to let calls overlap.
 */
#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Core/LayerTest.h"

namespace Orvane {
namespace {

using Engine::LogLevel;
using testing::ElementsAre;
using ActivityContainerTest = Testing::LayerTest;

TEST_F(ActivityContainerTest, ShowAndHideRunHooksAndReceiversInOrderInsideTheCall) {
    Launch("ProbeActivity");
    // The receivers write into the same trace as the activity's own hooks, which makes the order
    // between the two visible.
    const auto note = [](const char* call) {
        return [call](Engine::Ref<Activity> activity, Args) { Testing::HookTrace::Record(*activity, call).Forget(); };
    };
    ActivityContainerExtensions::AddCallbackReceiver(
        *activities, {.onBeforeShow = note("BeforeShow"), .onAfterShow = note("AfterShow")});
    activities->Show({AtOnce("a"), "effects", 3});
    EXPECT_EQ(TakeTrace(), "a.Initialize a.BeforeShow a.WillShow a.DidShow a.AfterShow");
    Engine::Ref<Testing::ProbeActivity> shown;
    ASSERT_TRUE(activities->TryGet("a", shown));
    EXPECT_TRUE(IsShown(*shown));
    EXPECT_EQ(shown->Node().GetComponent<Engine::Canvas>()->Layer, Engine::SortingLayer::effects);

    activities->Show(AtOnce("b"));
    // Taking the trace here drops the entries from showing b, so that the next check sees only the
    // hiding.
    TakeTrace();
    ActivityContainerExtensions::AddCallbackReceiver(
        *activities, *shown, {.onBeforePop = note("BeforeHide"), .onAfterPop = note("AfterHide")});
    activities->HideAll(false);
    // The hide receiver was added for a alone, so b goes through its own hooks without one. Each
    // activity is cleaned up before the next begins to hide.
    EXPECT_EQ(TakeTrace(), "a.BeforeHide a.WillHide a.DidHide a.AfterHide a.Cleanup b.WillHide b.DidHide b.Cleanup");
    EXPECT_EQ(Children(*activities), "");
}

TEST_F(ActivityContainerTest, DifferentPathsOverlapButOnePathIsShownOnce) {
    Launch("ProbeActivity");
    activities->Show("a");
    // The repeat for a comes right after the first call, the one for b two frames later. Each is
    // refused with its own warning, and neither creates a second view.
    activities->Show("a");
    activities->Show("b");
    stage->RunFrames(2);
    activities->Show("b");
    activities->Hide("c");
    stage->Wait(0.4);
    EXPECT_EQ(Children(*activities), "ab");
    EXPECT_EQ(Engine::App().Scene().FindAllByType<Activity>(true).size(), 2u);
    EXPECT_THAT(TakeLog(LogLevel::warning),
                ElementsAre("Another Activity is existing for `a`",
                            "Cannot transition because the Activity at `b` is already showing."));
    EXPECT_THAT(
        TakeLog(LogLevel::error),
        ElementsAre("Cannot transition because there is no activity loaded on the stack by the resource path `c`"));
}

TEST_F(ActivityContainerTest, OverlappingShowsAndHidesOfOnePathReleaseItOnce) {
    for (const bool pooling : {false, true}) {
        Launch("ProbeActivity", fmt::format(R"(enablePooling="{}")", pooling));
        activities->Show({"a", true, {}, false});
        stage->RunFrames(3);
        // Two hides, one animated and one immediate, follow a show that began three frames
        // earlier. However they interleave, the view may be given back only once: with pooling the
        // pool must hold 1, not 2. The container must also accept input again.
        activities->Hide("a");
        activities->Hide("a", false);
        stage->Wait(1);
        EXPECT_TRUE(activities->Activities().empty());
        EXPECT_EQ(Children(*activities), "");
        EXPECT_EQ(activities->CountInPool("a"), pooling ? 1 : 0);
        EXPECT_TRUE(activities->Interactable());
    }
}

TEST_F(ActivityContainerTest, AFailedShowReleasesTheActivityAndAFailedHideKeepsIt) {
    Launch("ProbeActivity");
    FailIn("a.WillShow");
    // The hook throws in the middle of the show. The container drops the activity and closes its
    // load, which leaves the path free to be shown again below.
    EXPECT_THROW(activities->ShowAsync(AtOnce("a")).Result(), std::runtime_error);
    stage->RunFrames(2);
    EXPECT_TRUE(activities->Activities().empty());
    EXPECT_EQ(OpenLoads(), 0);

    activities->Show(AtOnce("a"));
    FailIn("a.WillHide");
    EXPECT_THROW(activities->HideAsync("a").Result(), std::runtime_error);
    // A failed hide is undone instead: the activity stays registered and visible, and input isn't
    // left blocked.
    EXPECT_TRUE(IsShown(*activities->Activities().at("a").View));
    EXPECT_TRUE(activities->Interactable());
}

}  // namespace
}  // namespace Orvane
