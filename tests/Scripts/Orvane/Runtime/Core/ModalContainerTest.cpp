/*
 * Checks the modal layer through the hook trace, the child order and the locks: each modal owns a
 * backdrop drawn directly behind it, and the two must move, fail and vanish together. Most cases
 * start from the stack "-a-b" that PushTwo builds. Transitions without animation finish inside the
 * call, so their trace can be read at once, while destroyed objects need a few frames before the
 * children are compared.
 */
#include "Engine/Ui/Image.h"
#include "Scripts/Orvane/Runtime/Core/LayerTest.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

class ModalContainerTest : public Testing::LayerTest {
protected:
    // It launches the UI afresh, so a test that calls it in a loop starts each round with a new
    // scene.
    void PushTwo(std::string_view settings = "") {
        Launch("ProbeModal", settings);
        modals->Push(AtOnce("a"));
        modals->Push(AtOnce("b"));
    }
    float TopDimming() { return modals->Backdrops().back().View->Node().GetComponent<Engine::Image>()->Color.A; }
};

TEST_F(ModalContainerTest, HooksAndReceiversRunInOrderAndACoveredModalStaysVisible) {
    Launch("ProbeModal");
    modals->Push(AtOnce("a"));
    TakeTrace();
    // The spare arguments are swallowed, so one maker serves the push and the pop receivers. The
    // call is noted under the first modal passed, which is the entering one: "b.BeforePush" on a
    // push, "a.BeforePop" when b is popped.
    const auto note = [](const char* call) {
        return [call](Engine::Ref<Modal> modal, auto...) { Testing::HookTrace::Record(*modal, call).Forget(); };
    };
    ModalContainerExtensions::AddCallbackReceiver(
        *modals, {.onBeforePush = note("BeforePush"), .onAfterPush = note("AfterPush")});
    modals->Push(AtOnce("b"));
    EXPECT_EQ(TakeTrace(),
              "b.Initialize b.BeforePush a.WillPushExit b.WillPushEnter a.DidPushExit b.DidPushEnter b.AfterPush");
    EXPECT_EQ(Children(*modals), "-a-b");
    EXPECT_TRUE(IsShown(*modals->Modals()[0].View));

    // This receiver is tied to b alone, so the later pop of a, where no modal enters, does not
    // reach it.
    ModalContainerExtensions::AddCallbackReceiver(*modals, *modals->Current().View,
                                                  {.onBeforePop = note("BeforePop"), .onAfterPop = note("AfterPop")});
    modals->Pop(false);
    EXPECT_EQ(TakeTrace(), "a.BeforePop b.WillPopExit a.WillPopEnter b.DidPopExit a.DidPopEnter a.AfterPop b.Cleanup");
    modals->Pop(false);
    // The last modal has no partner, so only its own exit hooks and its cleanup run.
    EXPECT_EQ(TakeTrace(), "a.WillPopExit a.DidPopExit a.Cleanup");
    stage->RunFrames(2);
    EXPECT_EQ(Children(*modals), "");
    EXPECT_EQ(OpenLoads(), 0);
}

TEST_F(ModalContainerTest, AModalTakesItsBackdropAlongToTheFrontAndOutOfTheStack) {
    PushTwo();
    TakeTrace();
    // Kept to prove at the end that the very same backdrop moved with its modal, not a new one.
    const auto backdrop = modals->Backdrops()[0].View;
    modals->BringToFront(AtOnce("a"), true);
    EXPECT_EQ(TakeTrace(), "a.Initialize b.WillPushExit a.WillPushEnter b.DidPushExit a.DidPushEnter");
    EXPECT_EQ(Children(*modals), "-b-a");

    // By now b lies beneath a. Removing it is no transition, so no hook is called.
    modals->DestroyRecentlyPushed("b");
    stage->RunFrames(1);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(Children(*modals), "-a");
    EXPECT_EQ(modals->Backdrops().at(0).View, backdrop);
}

TEST_F(ModalContainerTest, ATapOnTheBackdropPopsOneModalOnlyWhenAskedTo) {
    Launch("ProbeModal", R"(enablePooling="true" modalBackdropResourcePath=" ")");
    modals->Push({AtOnce("a"), 0.25f, false});
    EXPECT_EQ(TopDimming(), 0.25f);
    // The same pooled backdrop is set up three times, within one frame.
    for (const bool closes : {true, false}) {
        // The values of these rounds must not cling to the pooled backdrop when it is used again.
        modals->Push({AtOnce("b"), 1.0f, closes});
        modals->Pop(false);
    }
    modals->Push({AtOnce("b"), std::nullopt, true});
    // With no alpha given the template's colour counts again: 80 in hexadecimal is 128 / 255,
    // about 0.502, and not the 1.0 of the rounds before.
    EXPECT_NEAR(TopDimming(), 0.5f, 0.01f);
    stage->RunFrames(1);

    for (int tap = 0; tap < 2; ++tap) {
        stage->Touch({100, 100});
        stage->Wait(1);
        // The first tap closes b. The second lands on the backdrop of a, which was pushed with
        // closing turned off, so a stays.
        EXPECT_EQ(Paths(modals->Modals()), "a");
    }
    EXPECT_THAT(TakeLog(Engine::LogLevel::warning), testing::IsEmpty());
}

TEST_F(ModalContainerTest, APopStartedFromAnothersExitHookKeepsTheLayerLockedToItsOwnEnd) {
    PushTwo();
    // The second pop starts while the first is still inside its hooks. When the first one ends, it
    // must not release the lock that the animated one still needs.
    Inside("b.DidPopExit", [&] { modals->Pop(true); });
    modals->Pop(false);
    EXPECT_TRUE(modals->IsInTransition());
    EXPECT_FALSE(modals->Interactable());
    modals->Push(AtOnce("c"));
    EXPECT_THAT(TakeLog(Engine::LogLevel::warning),
                ElementsAre("Cannot transition because there is a modal already in transition."));

    stage->Wait(1);
    EXPECT_EQ(Children(*modals), "");
    EXPECT_TRUE(modals->Modals().empty() && modals->Backdrops().empty());
    EXPECT_TRUE(modals->Interactable());
}

TEST_F(ModalContainerTest, AFailedTransitionKeepsModalsAndBackdropsPaired) {
    PushTwo();
    // The expected string has two letters for each modal, so "-a-b" stands for two modals and two
    // backdrops.
    const auto expectAfter = [&](const Engine::Task<>& transition, std::string_view children) {
        EXPECT_THROW(transition.Result(), std::runtime_error);
        stage->RunFrames(2);
        // A failed ASSERT leaves only this lambda. The sizes are asserted because the loop below
        // indexes both lists.
        ASSERT_EQ(Children(*modals), children);
        ASSERT_EQ(modals->Modals().size() * 2, children.size());
        ASSERT_EQ(modals->Backdrops().size() * 2, children.size());
        for (int i = 0; i < std::ssize(modals->Modals()); ++i) {
            // Backdrops take the even places and modals the odd ones: 0 and 1 for a, 2 and 3 for
            // b.
            EXPECT_EQ(modals->Backdrops()[i].View->Node().SiblingIndex(), 2 * i);
            EXPECT_EQ(modals->Modals()[i].View->Node().SiblingIndex(), 2 * i + 1);
            EXPECT_TRUE(IsShown(*modals->Backdrops()[i].View) && IsShown(*modals->Modals()[i].View));
        }
        EXPECT_TRUE(modals->Interactable() && !modals->IsInTransition());
    };
    expectAfter(modals->PushAsync(AtOnce("absent")), "-a-b");
    // The modal c can be loaded, so this failure has to come from the missing resource in the last
    // member.
    expectAfter(modals->PushAsync({AtOnce("c"), {}, {}, "absent"}), "-a-b");
    FailIn("c.WillPushEnter");
    expectAfter(modals->PushAsync(AtOnce("c")), "-a-b");
    FailIn("a.Initialize");
    expectAfter(modals->BringToFrontAsync(AtOnce("a"), true), "-a-b");
    // This hook runs after b.WillPopExit, so b has already begun to leave and must be restored.
    FailIn("a.WillPopEnter");
    expectAfter(modals->PopAsync(false), "-a-b");
    // By now the modal has left the screen, so it is not put back.
    FailIn("b.DidPopExit");
    expectAfter(modals->PopAsync(false), "-a");
}

TEST_F(ModalContainerTest, TheSettingsCanTurnOffBackdropsAndTheLock) {
    PushTwo(R"(disableModalBackdrop="true" enableInteractionInTransition="true")");
    modals->Pop(true);
    EXPECT_TRUE(modals->IsInTransition() && modals->Interactable());
    stage->Wait(0.4);
    EXPECT_EQ(Children(*modals), "a");
}

TEST_F(ModalContainerTest, DestroyingTheContainerAtAnyPointOfAPushReleasesEverything) {
    // While the backdrop loads, while the modal loads, and during each of the two animations.
    for (const int frames : {0, 1, 10, 30}) {
        PushTwo(R"(enablePooling="true")");
        modals->Pop(false);
        // Empties the pool of backdrops, so that the next push has to load one and can be
        // interrupted while it does.
        modals->KeepInPool("DefaultModalBackdrop", 0);
        stage->RunFrames(1);
        const auto push = modals->PushAsync("c");
        stage->RunFrames(frames);
        // Makes sure that the destruction really falls into a running push.
        ASSERT_FALSE(push.IsDone());
        // Drops the Did hooks of the earlier pushes, which would spoil the check below.
        TakeTrace();
        if (frames == 30) {
            // The last round replaces the whole scene instead of destroying just the container.
            Engine::App().Scene().Load("probe_ui");
        } else {
            modals->Node().Destroy();
        }
        stage->Wait(1);
        // Whoever waits for the push must get an answer, here a cancellation, and not wait for
        // ever.
        EXPECT_THROW(push.Result(), Engine::OperationCancelled);
        EXPECT_THAT(TakeTrace(), testing::Not(testing::HasSubstr("Did")));
        EXPECT_EQ(OpenLoads(), 0);
        EXPECT_TRUE(Engine::App().Scene().FindAllByType<Modal>(true).empty());
    }
}

}  // namespace
}  // namespace Orvane
