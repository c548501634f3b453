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

}  // namespace
