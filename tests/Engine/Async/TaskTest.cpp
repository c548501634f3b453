/*
 * Checks how coroutine tasks start, wait, fail, get cancelled and end with the component that owns
 * them. Small flows append to a shared trace string as they finish, so one string comparison
 * proves both what happened and in which order. Time passes only as the stage runs frames, which
 * makes every wait countable. Flows that nobody keeps are released with Forget.
 */
#include "Engine/Async/Task.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Scene/Scene.h"
#include "Support/StageTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes how the awaited task ended.
Task<> Watch(Task<> awaited, std::string* outcome) {
    try {
        co_await awaited;
        *outcome += "done ";
    } catch (const OperationCancelled&) {
        *outcome += "cancelled ";
    } catch (const std::exception& error) {
        *outcome += error.what();
    }
}

Task<> FailAfter(Task<> awaited, const char* message) {
    co_await awaited;
    throw std::runtime_error(message);
}

class Worker final : public Component {
public:
    Task<> Await(Task<> awaited, std::string* trace) {
        // Runs however the flow ends, by completion or by cancellation. It reads the name of the
        // node, so the worker must still exist at that moment.
        const ScopeExit cleanUp([this, trace] { *trace += Node().Name + " cleaned "; });
        co_await awaited;
        *trace += "resumed ";
    }

    Task<> Count(int* frames, int deactivateAt) {
        while (true) {
            co_await NextFrame();
            // The count goes up before it is compared, so a deactivateAt of 0 never matches and
            // the routine runs until something else ends it.
            Node().SetActive(++*frames != deactivateAt);
        }
    }
};

class TaskTest : public Testing::StageTest {
protected:
    void SetUp() override {
        assets.Write("empty.xml", "<Object/>");
        Boot();
    }

    static Worker& Hire(const char* name = "worker") { return App().Scene().Create(name).AddComponent<Worker>(); }

    // Returns how many frames the task took, or 100 for one that has not ended by then.
    int FramesUntil(const Task<>& task) {
        int frames = 0;
        for (; !task.IsDone() && frames < 100; ++frames) {
            stage->RunFrames(1);
        }
        return frames;
    }

    std::string trace;
};

TEST_F(TaskTest, AFlowRunsAtOnceAndResumesInsideTheCallThatCompletesItsWait) {
    const auto add = [](Task<int> a, Task<int> b) -> Task<int> { co_return co_await a + co_await b; };
    EXPECT_EQ(add(FromResult(1), FromResult(2)).Result(), 3);

    const TaskSource<int> source;
    // Both operands wait for the same source, so one result of 5 completes both and the sum is 10.
    // The later result of 6 changes nothing.
    const Task<int> sum = add(source.GetTask(), source.GetTask());
    EXPECT_THROW(sum.Result(), std::logic_error);
    source.SetResult(5);
    source.SetResult(6);
    EXPECT_EQ(sum.Result(), 10);
    EXPECT_EQ(source.GetTask().Result(), 5);
}

TEST_F(TaskTest, WaitsCountFramesGameTimeOrRealTime) {
    // Even a delay of zero waits for the next frame. One second is 60 frames, or 30 at double
    // speed.
    EXPECT_EQ(FramesUntil(Delay(0)), 1);
    EXPECT_EQ(FramesUntil(Delay(1)), 60);
    App().Time().TimeScale = 2;
    EXPECT_EQ(FramesUntil(Delay(1)), 30);
    App().Time().TimeScale = 0;
    EXPECT_EQ(FramesUntil(DelayFrames(3)), 3);
    EXPECT_EQ(FramesUntil(DelayRealTime(0.5f)), 30);
    // Game time stands still at a scale of 0, so even this short delay runs into the limit of 100
    // frames.
    EXPECT_EQ(FramesUntil(Delay(0.01f)), 100);
}

TEST_F(TaskTest, WaitsEndInTheOrderTheyBeganAndCancellationIsNoFailure) {
    CancellationSource source;
    Watch(Delay(100, source.Token()), &trace).Forget();
    // The cancelled wait throws inside FailAfter, so its own error is never raised.
    FailAfter(Delay(100, source.Token()), "not reached").Forget();
    Watch(DelayFrames(2), &trace).Forget();
    stage->RunFrames(1);
    source.Cancel();
    stage->RunFrames(1);
    EXPECT_EQ(trace, "cancelled done ");
}

TEST_F(TaskTest, AFailureReachesWhoeverAwaitsItAndOtherwiseTheLog) {
    // "second" fails at once and "first" only in frame 2, yet the whole ends in frame 3 with
    // "first". WhenAll waits for every task and then passes on the failure that stands first in
    // the list, not the earliest.
    const Task<> all =
        Watch(WhenAll({FailAfter(DelayFrames(2), "first"), FailAfter({}, "second"), DelayFrames(3)}), &trace);
    EXPECT_EQ(FramesUntil(all), 3);
    EXPECT_EQ(trace, "first");
    EXPECT_THAT(TakeLog(LogLevel::exception), IsEmpty());

    FailAfter(NextFrame(), "forgotten").Forget();
    // A task destroyed without being awaited or forgotten still runs on, and its failure reaches
    // the log too.
    static_cast<void>(FailAfter(NextFrame(), "dropped"));
    stage->RunFrames(1);
    EXPECT_THAT(TakeLog(LogLevel::exception), ElementsAre("forgotten", "dropped"));
}

TEST_F(TaskTest, AFlowEndsWithItsOwnerWhileWhatItAwaitedGoesOn) {
    Worker& worker = Hire();
    // Destroying the worker ends only its own flow: it cleans up and the outer Watch sees a
    // cancellation. The inner Watch does not belong to the worker and still reports "done" after
    // three frames.
    Watch(worker.Await(Watch(DelayFrames(3), &trace), &trace), &trace).Forget();
    worker.Node().Destroy();
    stage->RunFrames(3);
    EXPECT_EQ(trace, "worker cleaned cancelled done ");
}

TEST_F(TaskTest, AFlowIsCleanedUpBeforeItsOwnerIsFreedEvenWhenAnotherEndingDestroysIt) {
    const auto leaveAfter = [](Task<> awaited) -> Task<> {
        // Loads another scene while the flow of "late" is being ended, which destroys "early" in
        // the middle of it. Both must clean up while their nodes can still be read.
        const ScopeExit leave([] { App().Scene().Load("empty"); });
        co_await awaited;
    };
    Hire("early").Await(Delay(100), &trace).Forget();
    Worker& late = Hire("late");
    leaveAfter(late.Await(Delay(100), &trace)).Forget();
    late.Destroy();
    stage->RunFrames(2);
    EXPECT_EQ(trace, "late cleaned early cleaned ");
}

TEST_F(TaskTest, ARoutineEndsWhenItsObjectIsDeactivatedEvenByItself) {
    Worker& worker = Hire();
    int frames = 0;
    int bystanderFrames = 0;
    const Task<> routine = worker.StartRoutine(worker.Count(&frames, 3));
    worker.StartRoutine(worker.Count(&bystanderFrames, 0)).Forget();
    // Disabling the component does not stop its routines; only deactivating the object does.
    worker.SetEnabled(false);
    EXPECT_EQ(FramesUntil(routine), 3);
    EXPECT_TRUE(worker.StartRoutine(worker.Count(&frames, 0)).IsDone());
    worker.Node().SetActive(true);
    stage->RunFrames(2);
    EXPECT_EQ(frames, 3);
    // The first routine deactivates the object in frame 3 before the bystander has its turn, so
    // the bystander stops at 2. Reactivating the object revives neither.
    EXPECT_EQ(bystanderFrames, 2);
}

}  // namespace
