#include "Engine/Render/Renderer.h"

#include "Engine/Scene/Scene.h"
#include "Support/StageTest.h"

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
    const std::size_t complete = renderer.DrawComplete(0.5f).Vertices.size();
    ASSERT_GT(complete, 0u);
    const Vec2 small = renderer.Draw(0.5f).Vertices.front().Uv;

    const DrawList& resized = renderer.Draw(1);
    ASSERT_EQ(resized.Vertices.size(), complete);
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
    const int generation = renderer.Pages().Generation();

    App().Scene().Load("test_next");
    const DrawList& first = renderer.Draw(0.5f);
    EXPECT_EQ(first.MissingPictures, 0);
    const std::size_t shown = first.Vertices.size();
    EXPECT_GT(renderer.Pages().Generation(), generation);
    EXPECT_EQ(renderer.Pages().FirstPage(), 0) << "the old pages stand in";
    EXPECT_EQ(renderer.DrawComplete(0.5f).Vertices.size(), shown);

    renderer.Draw(0.5f);
    EXPECT_GT(renderer.Pages().FirstPage(), 0) << "once nothing stands in, the old pages are dropped";
    EXPECT_EQ(renderer.Draw(0.5f).Vertices.size(), shown);
}

}  // namespace
