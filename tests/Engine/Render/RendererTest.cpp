#include "Engine/Render/Renderer.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Support/StageTest.h"

#include <chrono>
#include <thread>

namespace {

using namespace Engine;

using RendererTest = Testing::StageTest;

TEST_F(RendererTest, AfterAResizeTheOldSizeStandsInUntilTheNewOneIsReady) {
    assets.Write("test_pictures.xml", R"(<Object><Object><Canvas/>
        <Object size="400 110"><Image sprite="ui/button_green"/></Object>
        <Object pos="0 300" size="110"><Image sprite="icons/check"/></Object>
    </Object></Object>)");
    Boot();
    App().Scene().Load("test_pictures");
    Renderer& renderer = App().Renderer();
    // The vertex count of the finished frame is the measure for the later ones.
    const std::size_t complete = renderer.DrawComplete(0.5f).Vertices.size();
    ASSERT_GT(complete, 0u);
    const Vec2 small = renderer.Draw(0.5f).Vertices.front().Uv;

    const DrawList& resized = renderer.Draw(1);
    ASSERT_EQ(resized.Vertices.size(), complete);
    // The same texture coordinates mean that the picture of the old size is still drawn, although
    // the new one is already on order.
    EXPECT_EQ(resized.Vertices.front().Uv, small);
    EXPECT_TRUE(renderer.Pages().IsRasterising());
    const DrawList& ready = renderer.DrawComplete(1);
    ASSERT_EQ(ready.Vertices.size(), complete);
    EXPECT_NE(ready.Vertices.front().Uv, small);
}

TEST_F(RendererTest, ASceneThatStartsOnNewPagesShowsWhatWasSeenBeforeFromItsFirstFrame) {
    // The large picture alone fills the pages beyond what a scene starts with.
    assets.Write("test_crowded.xml", R"(<Object><Object><Canvas/>
        <Object size="4000"><Image sprite="icons/check"/></Object>
        <Object pos="0 300" size="400 110"><Image sprite="ui/button_green"/></Object>
    </Object></Object>)");
    assets.Write("test_next.xml", R"(<Object><Object><Canvas/>
        <Object size="400 110"><Image sprite="ui/button_green"/></Object>
    </Object></Object>)");
    Boot();
    Renderer& renderer = App().Renderer();
    App().Scene().Load("test_crowded");
    renderer.DrawComplete(0.5f);
    // Remembered so that the next scene can be seen to have begun a new generation of pages.
    const int generation = renderer.Pages().Generation();

    App().Scene().Load("test_next");
    const DrawList& first = renderer.Draw(0.5f);
    // The button was drawn in the scene before, so its old raster stands in and nothing is
    // missing.
    EXPECT_EQ(first.MissingPictures, 0);
    const std::size_t shown = first.Vertices.size();
    EXPECT_GT(renderer.Pages().Generation(), generation);
    EXPECT_EQ(renderer.Pages().FirstPage(), 0) << "the old pages stand in";
    EXPECT_EQ(renderer.DrawComplete(0.5f).Vertices.size(), shown);

    // The complete frame took everything from the new pages, so this one can let the old ones go.
    renderer.Draw(0.5f);
    EXPECT_GT(renderer.Pages().FirstPage(), 0) << "once nothing stands in, the old pages are dropped";
    EXPECT_EQ(renderer.Draw(0.5f).Vertices.size(), shown);
}

TEST_F(RendererTest, APartPreparedWhileTransparentIsDueAsIfItShowedAndIsWholeWhenItComesBack) {
    assets.Write("test_hidden.xml", R"(<Object><Object><Canvas/>
        <Object size="400 110"><Image sprite="ui/button_green"/></Object>
        <Object name="part" pos="0 300" size="110"><CanvasGroup/><Image sprite="icons/check"/></Object>
    </Object></Object>)");
    Boot();
    App().Scene().Load("test_hidden");
    Renderer& renderer = App().Renderer();
    CanvasGroup& group = *stage->Require("part").GetComponent<CanvasGroup>();
    group.Alpha = 0;
    renderer.DrawComplete(0.5f);
    // At zero alpha the part was not asked for, even by the complete frame; that is why Prepare
    // must add a job after this one.
    const std::uint64_t shown = renderer.Pages().LastJob();

    renderer.Prepare(stage->Require("part"));
    ASSERT_GT(renderer.Pages().LastJob(), shown);
    EXPECT_TRUE(renderer.Pages().IsAwaiting(renderer.Pages().LastJob())) << "not left until nothing else is queued";
    renderer.Pages().Finish();
    group.Alpha = 1;
    // No Draw since the part reappeared has had a chance to ask for it, so its picture can only
    // come from Prepare.
    EXPECT_EQ(renderer.Draw(0.5f).MissingPictures, 0);
}

TEST_F(RendererTest, ATextShowsOnlyWholeAndAViewWaitsForItsGlyphsAlsoOnceItHasChanged) {
    assets.Write("test_text.xml", R"(<Object><Object><Canvas/>
        <Object name="view" pos="540 960" size="1000 300"><Text text="Ready" size="120"/></Object>
        <Object name="late" pos="540 400" size="1000 300" active="false"><Text text="Ready?" size="120"/></Object>
    </Object></Object>)");
    Boot();
    App().Scene().Load("test_text");
    Renderer& renderer = App().Renderer();
    renderer.WillDrawFrames();
    stage->RunFrames(1);
    SceneObject& view = stage->Require("view");
    Text& text = *view.GetComponent<Text>();
    // Runs frames until the art of the view is ready, with a short sleep in each to give the
    // rasterising threads time. The limit turns a wait that never ends into a failure, and Result
    // throws again whatever error ended the task.
    const auto awaitArt = [&] {
        Task<> art = renderer.ArtAsync(view);
        for (int frame = 0; frame < 5000 && !art.IsDone(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
            stage->RunFrames(1);
        }
        ASSERT_TRUE(art.IsDone());
        art.Result();
    };

    EXPECT_GT(renderer.Draw(0.5f).MissingPictures, 0) << "the frame itself rasterises no glyph";
    awaitArt();
    const DrawList& ready = renderer.Draw(0.5f);
    EXPECT_EQ(ready.MissingPictures, 0);
    const std::size_t said = ready.Vertices.size();
    EXPECT_EQ(renderer.DrawComplete(0.5f).Vertices.size(), said);

    // A text that was never whole shows nothing until it is, though most of its glyphs are ready.
    SceneObject& late = *view.Parent()->Find("late");
    // "Ready?" shares five glyphs with the text on screen and lacks only the question mark, yet it
    // may not add a single vertex until that is ready.
    late.SetActive(true);
    const DrawList& partly = renderer.Draw(0.5f);
    EXPECT_GT(partly.MissingPictures, 0);
    EXPECT_EQ(partly.Vertices.size(), said);
    renderer.Pages().Finish();
    // Once whole, it repeats all of "Ready" and adds one glyph, hence more than twice the
    // vertices.
    EXPECT_GT(renderer.Draw(0.5f).Vertices.size(), 2 * said);
    late.SetActive(false);

    // What it said stands in for the frames, but not for a view that waits.
    text.SetText("QUICK FOX");
    const DrawList& changed = renderer.Draw(0.5f);
    // The old words are still drawn whole, so the frame counts nothing as missing and keeps their
    // vertex count.
    EXPECT_EQ(changed.MissingPictures, 0);
    EXPECT_EQ(changed.Vertices.size(), said);
    // Nothing else that was asked for before holds the view up.
    renderer.Pages().Finish();
    text.SetText("WHIZZING JUMPS");
    Task<> art = renderer.ArtAsync(view);
    EXPECT_FALSE(art.IsDone());
    awaitArt();
    const std::size_t saying = renderer.Draw(0.5f).Vertices.size();
    // Thirteen letters have replaced the five of "Ready", so a larger count shows that the new
    // text has taken over.
    EXPECT_GT(saying, said);
    EXPECT_EQ(renderer.DrawComplete(0.5f).Vertices.size(), saying);
}

}  // namespace
