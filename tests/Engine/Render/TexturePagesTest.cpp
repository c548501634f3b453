#include "Engine/Render/TexturePages.h"

#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace Engine;

/// Fills the size asked with one colour, and counts the pictures. A picture whose document is "broken" throws.
class CountingRasterizer final : public Rasterizer {
public:
    Bitmap RenderPicture(const std::string& svg, int width, int height) override {
        ++Pictures;
        if (svg == "broken") {
            throw ContentError("broken", "cannot be drawn");
        }
        return {width, height, 0, 0, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, ~0u)};
    }
    Bitmap RenderGlyph(char32_t, int, int) override { return {2, 2, 0, -2, std::vector<std::uint32_t>(4, ~0u)}; }
    float Advance(char32_t) override { return 0.5f; }
    float Kerning(char32_t, char32_t) override { return 0; }

    std::atomic<int> Pictures = 0;
};

/// Pages without workers, which rasterise only when told to finish.
class TexturePagesTest : public testing::Test {
protected:
    static Picture Square(std::string svg = "square") { return {std::move(svg), {Vec2{0}, Vec2{100}}, false, {}}; }

    CountingRasterizer rasterizer;
    TexturePages pages{rasterizer, 0};
};

TEST_F(TexturePagesTest, APictureShowsOnceItIsRasterisedAndIsAskedForOnlyOnce) {
    const Picture picture = Square();
    EXPECT_EQ(pages.Get(picture, 1).Page, -1);
    EXPECT_EQ(pages.Get(picture, 0.9f).Page, -1);
    EXPECT_TRUE(pages.IsRasterising());

    pages.Finish();
    EXPECT_FALSE(pages.IsRasterising());
    EXPECT_EQ(rasterizer.Pictures, 1);
    const Region region = pages.Get(picture, 1);
    EXPECT_GE(region.Page, 0);
    EXPECT_EQ(region.Box.Min, Vec2{0});
    EXPECT_EQ(region.Box.Max, Vec2{100});
}

TEST_F(TexturePagesTest, TheClosestSizeThatIsReadyStandsInUntilTheRightOneIs) {
    const Picture picture = Square();
    pages.Get(picture, 1);
    pages.Get(picture, 4);
    pages.Finish();
    const Region small = pages.Get(picture, 1);
    const Region large = pages.Get(picture, 4);

    const Region standIn = pages.Get(picture, 3);
    EXPECT_EQ(standIn.Uv.Min, large.Uv.Min);
    pages.Finish();
    const Region ready = pages.Get(picture, 3);
    EXPECT_NE(ready.Uv.Min, large.Uv.Min);
    EXPECT_NE(ready.Uv.Min, small.Uv.Min);
    EXPECT_EQ(rasterizer.Pictures, 3);
}

TEST_F(TexturePagesTest, AResetKeepsWhatIsOnItsWayButWhatIsGivenUpIsAskedForAnew) {
    const Picture kept = Square();
    pages.Get(kept, 1);
    pages.Reset();
    pages.Finish();
    EXPECT_GE(pages.Get(kept, 1).Page, 0);

    const Picture givenUp = Square();
    pages.Get(givenUp, 1);
    pages.GiveUpQueued();
    EXPECT_FALSE(pages.IsRasterising());
    pages.Finish();
    EXPECT_EQ(rasterizer.Pictures, 1);
    EXPECT_EQ(pages.Get(givenUp, 1).Page, -1);
    pages.Finish();
    EXPECT_GE(pages.Get(givenUp, 1).Page, 0);
}

TEST_F(TexturePagesTest, APictureThatCannotBeDrawnShowsNothingAndIsNotAskedForAgain) {
    const Picture picture = Square("broken");
    pages.Get(picture, 1);
    pages.Finish();
    EXPECT_EQ(pages.Get(picture, 1).Page, -1);
    EXPECT_FALSE(pages.IsRasterising());
    EXPECT_EQ(rasterizer.Pictures, 1);
}

TEST(TexturePagesWorkersTest, WorkersRasteriseEverythingAskedForAndStopWithThePages) {
    CountingRasterizer rasterizer;
    std::vector<Picture> pictures(40, Picture{"square", {Vec2{0}, Vec2{50}}, true, {}});
    {
        TexturePages pages(rasterizer, 3);
        for (const Picture& picture : pictures) {
            pages.Get(picture, 1);
        }
        pages.Finish();
        for (const Picture& picture : pictures) {
            EXPECT_GE(pages.Get(picture, 1).Page, 0);
        }
        EXPECT_EQ(rasterizer.Pictures, 40);
        // Left on their way, these must not outlive the pages.
        for (const Picture& picture : pictures) {
            pages.Get(picture, 3);
        }
    }
    EXPECT_LE(rasterizer.Pictures, 80);
}

}  // namespace
