/*
 * Checks the container that shows one registered sheet at a time. Registering loads and
 * initialises a sheet and gives it an id; showing then swaps the active sheet by id or by path.
 * The sheets are plain ones, so the trace is fed by listeners that Register attaches. Refused
 * calls are told apart from failed ones: the first only log, the second throw from their task.
 */
#include "Scripts/Orvane/Runtime/Core/LayerTest.h"
#include "Scripts/Orvane/Runtime/Core/Sheets/SheetExtensions.h"

namespace Orvane {
namespace {

using Engine::LogLevel;
using testing::ElementsAre;
using Testing::HookTrace;

class SheetContainerTest : public Testing::LayerTest {
protected:
    void SetUp() override {
        Launch("Sheet");
        // The launched layers include none for sheets, so the container is built by hand under the
        // canvas.
        sheets = Engine::App().Scene().Create("tabs", &stage->Require("ui")).AddComponent<SheetContainer>();
        // A sheet must be able to cover the whole canvas, or IsShown could not hold.
        sheets->Node().SizeDelta = Engine::CANVAS_SIZE;
    }

    Engine::Task<int> Register(const char* path) {
        const auto listen = [](int, Sheet& sheet) {
            // Two makers are needed because the Did hooks return nothing while the others return a
            // task. Both keep a reference to the sheet, so they must not be called after it is
            // gone.
            const auto note = [&sheet](const char* hook) {
                return [&sheet, hook](Args) { return HookTrace::Record(sheet, hook); };
            };
            const auto did = [&sheet](const char* hook) {
                return [&sheet, hook](Args) { HookTrace::Record(sheet, hook).Forget(); };
            };
            // The hooks are matched by position, so their order here must follow the members of
            // the event type.
            SheetExtensions::AddLifecycleEvent(
                sheet, {note("Initialize"), note("WillEnter"), did("DidEnter"), note("WillExit"), did("DidExit")});
        };
        // The false asks for a load without waiting, which lets the tests read the id at once.
        return sheets->RegisterAsync({path, listen, false});
    }

    Engine::Ref<SheetContainer> sheets;
};

TEST_F(SheetContainerTest, ShowingOneSheetHidesTheOther) {
    const int a = Register("a").Result();
    const int b = Register("b").Result();
    EXPECT_EQ(TakeTrace(), "a.Initialize b.Initialize");
    EXPECT_FALSE(sheets->Sheets().at(a)->ActiveSelf());
    SheetContainerExtensions::AddCallbackReceiver(*sheets, {.onAfterHide = [](Engine::Ref<Sheet> sheet, Args) {
        HookTrace::Record(*sheet, "AfterHide").Forget();
    }});

    sheets->Show("a", false);
    sheets->Show(b, false);
    // The first show has no sheet to hide, so only a's enter hooks run. The second pairs a's exit
    // with b's entry.
    EXPECT_EQ(TakeTrace(), "a.WillEnter a.DidEnter a.WillExit b.WillEnter a.DidExit b.DidEnter");
    EXPECT_EQ(sheets->ActiveSheetId(), b);
    EXPECT_TRUE(IsShown(*sheets->ActiveSheet()));
    EXPECT_FALSE(sheets->Sheets().at(a)->ActiveSelf());

    sheets->Hide(false);
    EXPECT_EQ(TakeTrace(), "b.WillExit b.DidExit b.AfterHide");
    EXPECT_FALSE(sheets->ActiveSheet());

    const int again = Register("a").Result();
    sheets->Show("a", false);
    // The path now leads to its latest registration, though the first sheet is still there.
    EXPECT_EQ(sheets->ActiveSheetId(), again);
    // Each registration holds its own load, even when two of them share the path "a".
    EXPECT_EQ(OpenLoads(), 3);
    sheets->Destroy();
    stage->RunFrames(1);
    // Only the sheets are destroyed; the object "tabs" itself stays.
    EXPECT_TRUE(stage->Require("tabs").Children().empty());
    EXPECT_EQ(OpenLoads(), 0);
}

TEST_F(SheetContainerTest, RefusalsAreLoggedAndChangeNothing) {
    // Unlike a screen, a template without its view component is accepted here and can be shown.
    const int id = sheets->RegisterAsync({"bare", {}, false}).Result();
    sheets->Hide(false);
    sheets->Show("a", false);
    // This show is animated and still running when the next line asks to hide, so the hide is
    // refused.
    sheets->Show(id, true);
    sheets->Hide(false);
    EXPECT_FALSE(sheets->Interactable());
    stage->Wait(0.4);
    sheets->Show(id, false);
    EXPECT_EQ(sheets->ActiveSheetId(), id);
    EXPECT_THAT(TakeLog(LogLevel::error),
                ElementsAre("`a` must be registered before showing.",
                            "Cannot transition because there is a sheet already in transition."));
    EXPECT_THAT(TakeLog(LogLevel::warning),
                ElementsAre("Cannot transition because there is no active sheet.",
                            fmt::format("Cannot transition because the sheet {} is already active.", id)));
}

TEST_F(SheetContainerTest, FailuresLeaveTheActiveSheetAndTheRegistrationsAsTheyWere) {
    const int a = Register("a").Result();
    const int b = Register("b").Result();
    sheets->Show(a, false);

    EXPECT_THROW(Register("absent").Result(), std::runtime_error);
    FailIn("b.Initialize");
    EXPECT_THROW(Register("b").Result(), std::runtime_error);
    // An unknown id throws, whereas an unknown path is only logged.
    EXPECT_THROW(sheets->ShowAsync(-1, false).Result(), std::out_of_range);
    FailIn("b.WillEnter");
    // The exception proves that "b" still leads to the first registration after the second one
    // failed. An unregistered path would not have thrown.
    EXPECT_THROW(sheets->ShowAsync("b", false).Result(), std::runtime_error);

    EXPECT_EQ(sheets->ActiveSheetId(), a);
    EXPECT_FALSE(sheets->Sheets().at(b)->ActiveSelf());
    EXPECT_TRUE(sheets->Interactable() && !sheets->IsInTransition());
    EXPECT_EQ(OpenLoads(), 2);
}

}  // namespace
}  // namespace Orvane
