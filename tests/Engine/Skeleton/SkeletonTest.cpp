/*
 * Plays short animations on a figure of one square and checks which events and completions are
 * heard and how far the figure is drawn from its object. SetUp listens to the events of the whole
 * state and NoteCompletion to the end of a single entry; both append to one string, which HeardIn
 * empties after waiting. A move of 40 in the rig is drawn as one world unit.
 */
#include "Engine/Skeleton/Skeleton.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Support/StageTest.h"

namespace {

using namespace Engine;

class SkeletonTest : public Testing::StageTest {
protected:
    void SetUp() override {
        assets.Write("test_rig.json", R"({"bones": {"root": "", "body": "root"}, "animations": {
            "walk": {"duration": 1, "events": [[0, "left"], [0.5, "right"]], "bones": {"root": {"move": [[0, 40, 0]]}}},
            "strike": {"duration": 0.5, "events": [[0.2, "hit"], [0.3, "echo"]], "bones": {"body": {"move": [[0, 80, 0]]}}},
            "shove": {"duration": 0.5, "bones": {"root": {"move": [[0, -40, 0]]}}}}})");
        assets.Write("test_figure.svg", R"(<svg viewBox="0 0 40 40" data-rig="test_rig" data-origin="20 40">
            <g id="body"><rect x="10" y="10" width="20" height="20"/></g></svg>)");
        Boot();
        auto& figure = App().Scene().Create("figure").AddComponent<SkeletonAnimation>();
        figure.SetData(App().Assets().Load<SkeletonData>("test_figure"));
        owner = &figure;
        state = &figure.State();
        state->OnEvent.Add(owner, [this](TrackEntry&, const AnimationEvent& event) { _heard += event.Name + " "; });
    }

    void NoteCompletion(const TrackEntryPtr& entry) {
        entry->Complete.Add(owner, [this](TrackEntry& done) { _heard += done.Animation->Name + "-done "; });
    }

    std::string HeardIn(double seconds) {
        stage->Wait(seconds);
        return std::exchange(_heard, "");
    }

    /// How far the figure is drawn to the right of its object, in world units.
    static float DrawnOffset() {
        // The square lies evenly about the origin at x 20, so the middle of its first two corners,
        // less half the canvas width, is the shift. This needs the figure's vertices to come
        // first.
        const auto& corners = App().Renderer().DrawComplete(1).Vertices;
        return ((corners.at(0).Position.x + corners.at(1).Position.x) - CANVAS_SIZE.x) / 2 /
               CANVAS_UNITS_PER_WORLD_UNIT;
    }

    Skeleton* owner = nullptr;
    AnimationState* state = nullptr;

private:
    std::string _heard;
};

TEST_F(SkeletonTest, ALoopReportsEveryEventAndEveryLapOnceHoweverLongTheStep) {
    NoteCompletion(state->SetAnimation(0, "walk", true));
    EXPECT_EQ(HeardIn(1.1), "left right walk-done left ");
    state->Advance(2);
    // Time goes from 1.1 to 3.1 in one step: right at 1.5, the lap's end and left at 2, right at
    // 2.5, the end and left at 3.
    EXPECT_EQ(HeardIn(0), "right walk-done left right walk-done left ");
    App().Time().TimeScale = 0;
    EXPECT_EQ(HeardIn(1), "");
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsAtTheEndOfTheLapOrAfterItsDelay) {
    state->SetAnimation(0, "walk", true);
    HeardIn(2.25);
    NoteCompletion(state->AddAnimation(0, "strike", false, 0));
    NoteCompletion(state->AddAnimation(0, "strike", false, 0.25f));
    EXPECT_EQ(HeardIn(0.7), "right ");
    // The walk's lap ends at 3.0, where the first strike starts; it hits at 3.2 and is replaced at
    // 3.25, before its echo at 3.3. The second hits at 3.45, echoes at 3.55 and ends at 3.75.
    EXPECT_EQ(HeardIn(2), "hit hit echo strike-done ");
}

TEST_F(SkeletonTest, AnAnimationThatIsReplacedReportsNothingMore) {
    NoteCompletion(state->SetAnimation(0, "strike", false));
    state->AddAnimation(0, "walk", true, 0);
    EXPECT_THROW(state->SetAnimation(0, "fly", true), ContentError);
    state->OnEvent.Add(
        owner, [this](TrackEntry&, const AnimationEvent&) { NoteCompletion(state->SetAnimation(0, "shove", false)); });
    state->Advance(1);
    // The hit puts shove in place of strike in the middle of the step, which drops strike's echo
    // and end and the queued walk. The failed call for fly had changed nothing.
    EXPECT_EQ(HeardIn(2), "hit shove-done ");
}

TEST_F(SkeletonTest, AHigherTrackOverridesWhatItKeysUntilAnEmptyAnimationFadesItOut) {
    state->SetAnimation(0, "walk", true);
    state->SetAnimation(1, "strike", false);
    // walk moves root by 1, and strike, which keys only body, adds 2.
    EXPECT_NEAR(DrawnOffset(), 3, 0.05);
    state->ClearTrack(1);
    state->SetAnimation(2, "shove", false);
    state->AddEmptyAnimation(2, 1, 0);
    stage->Wait(0.4);
    EXPECT_NEAR(DrawnOffset(), -1, 0.05);
    stage->Wait(0.6);
    // The fade runs from 0.5, the end of shove, to 1.5; at 1.0 it is halfway between shove's -1
    // and walk's 1.
    EXPECT_NEAR(DrawnOffset(), 0, 0.05);
    stage->Wait(0.6);
    EXPECT_NEAR(DrawnOffset(), 1, 0.05);
    EXPECT_EQ(state->Current(2), nullptr);
}

}  // namespace
