/*
 * Tests the texture pages, which hand out regions for pictures and glyphs and order what they
 * lack, and the queue beneath them that rasterises those orders. A counting rasteriser takes the
 * place of the real one and records what was drawn and in which order; it can also fail or block
 * on demand. Most tests use no worker threads, so nothing is drawn until Finish or WaitIdle and
 * each state in between can be checked. The last tests add workers, or drive the queue directly to
 * check its order and how it closes.
 */
#include "Engine/Render/TexturePages.h"

#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <tuple>

namespace {

using namespace Engine;

/// The glyph that cannot be drawn.
constexpr char32_t BROKEN = U'#';

/// Fills the size asked with one colour, and counts the pictures and glyphs, in the order drawn. A picture whose
/// document is "broken" throws, as does the BROKEN glyph, and one whose document is "held" waits until the gate opens.
class CountingRasterizer final : public Rasterizer {
public:
    Bitmap RenderPicture(const std::string& svg, int width, int height) override {
        // Counted before anything can throw or block, so failed and held pictures are included.
        ++Pictures;
        if (svg == "broken") {
            throw ContentError("broken", "cannot be drawn");
        }
        if (svg == "held") {
            std::unique_lock lock(_gate);
            ++_held;
            _changed.notify_all();
            // Waiting releases the lock, so other workers can arrive here and Open can get in.
            _changed.wait(lock, [this] { return _open; });
        }
        Note(svg);
        return {width, height, 0, 0, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, ~0u)};
    }
    Bitmap RenderGlyph(char32_t character, int, int outline) override {
        ++Glyphs;
        Note(std::string{static_cast<char>(character)});
        if (character == BROKEN) {
            throw ContentError("glyph", "cannot be drawn");
        }
        // An outline of 4 gives a square of 10 pixels, placed at -4 across and -6 down from the
        // pen.
        const int side = 2 + 2 * outline;
        return {side, side, -outline, -2 - outline, std::vector<std::uint32_t>(side * side, ~0u)};
    }
    float Advance(char32_t) override { return 0.5f; }
    float Kerning(char32_t, char32_t) override { return 0; }
    bool HasGlyph(char32_t) override { return true; }

    // Blocks until at least that many pictures are inside RenderPicture, so a test knows that the
    // workers are busy.
    void WaitUntilHeld(int pictures) {
        std::unique_lock lock(_gate);
        _changed.wait(lock, [&] { return _held >= pictures; });
    }
    // The gate stays open, so held documents drawn later pass straight through.
    void Open() {
        const std::scoped_lock lock(_gate);
        _open = true;
        _changed.notify_all();
    }

    std::atomic<int> Pictures = 0;
    std::atomic<int> Glyphs = 0;
    /// The documents of the pictures and the glyphs, as drawn.
    std::vector<std::string> Drawn;

private:
    void Note(std::string what) {
        const std::scoped_lock lock(_gate);
        Drawn.push_back(std::move(what));
    }

    std::mutex _gate;
    std::condition_variable _changed;
    int _held = 0;
    bool _open = false;
};

/// Pages without workers, which rasterise only when told to finish.
class TexturePagesTest : public testing::Test {
protected:
    static Picture Square(std::string svg = "square") { return {std::move(svg), {Vec2{0}, Vec2{100}}, false, {}}; }

    CountingRasterizer rasterizer;
    // Declared after the rasteriser it refers to, so that it is destroyed first.
    TexturePages pages{rasterizer, 0};
};

TEST_F(TexturePagesTest, APictureShowsOnceItIsRasterisedAndIsAskedForOnlyOnce) {
    const Picture picture = Square();
    // A page of -1 means that there is nothing to draw yet; asking is what places the order.
    EXPECT_EQ(pages.Get(picture, 1).Page, -1);
    // The slightly smaller scale is served by the same order, as the count of one picture shows
    // below.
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

    // Scale 3 lies closer to 4 than to 1, so the large raster stands in while the right one is
    // ordered.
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

    // Has the same document as the picture above but is a different object, and the pages treat it
    // as new: it is not ready although its twin is.
    const Picture givenUp = Square();
    pages.Get(givenUp, 1);
    pages.GiveUpQueued();
    EXPECT_FALSE(pages.IsRasterising());
    pages.Finish();
    // Still the one picture from before: the order given up was never drawn, and only the next Get
    // places it again.
    EXPECT_EQ(rasterizer.Pictures, 1);
    EXPECT_EQ(pages.Get(givenUp, 1).Page, -1);
    pages.Finish();
    EXPECT_GE(pages.Get(givenUp, 1).Page, 0);
}

TEST_F(TexturePagesTest, OldPagesStandInAfterARenewalUntilAFrameHasDrawnNothingFromThem) {
    const Picture picture = Square();
    pages.Get(picture, 1);
    pages.Finish();
    const Region old = pages.Get(picture, 1);

    pages.Renew();
    pages.BeginFrame();
    // This frame draws from the old pages, which keeps them alive past the next BeginFrame.
    EXPECT_EQ(pages.Get(picture, 1).Uv.Min, old.Uv.Min);
    EXPECT_EQ(pages.PixelCount(), 0u) << "only the new pages count";
    pages.Finish();
    pages.BeginFrame();
    const Region renewed = pages.Get(picture, 1);
    // Page numbers go on counting across a renewal, so a newer page always has a higher number
    // here.
    EXPECT_GT(renewed.Page, old.Page);
    EXPECT_EQ(pages.FirstPage(), 0);

    // The frame before took the picture from the new page only, so the old one is dropped now.
    pages.BeginFrame();
    EXPECT_EQ(pages.FirstPage(), renewed.Page);
    EXPECT_EQ(pages.Pages().size(), 1u);
    EXPECT_EQ(pages.Get(picture, 1).Page, renewed.Page);
    // Once for the old pages and once for the new.
    EXPECT_EQ(rasterizer.Pictures, 2);
}

TEST_F(TexturePagesTest, APictureThatCannotBeDrawnShowsNothingAndIsNotAskedForAgain) {
    const Picture picture = Square("broken");
    pages.Get(picture, 1);
    pages.Finish();
    // The failure is remembered: asking again gives nothing and places no second order.
    EXPECT_EQ(pages.Get(picture, 1).Page, -1);
    EXPECT_FALSE(pages.IsRasterising());
    EXPECT_EQ(rasterizer.Pictures, 1);
}

TEST_F(TexturePagesTest, AGlyphIsPendingUntilItIsRasterisedAndEachSizeAndOutlineIsAskedForOnce) {
    const std::vector<std::tuple<char32_t, int, int>> glyphs{
        {U'a', 40, 0}, {U'a', 40, 4}, {U'a', 41, 0}, {U'b', 40, 0}};
    // The second round asks for the same four glyphs while they are still queued, and must not
    // double the orders.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [character, size, outline] : glyphs) {
            EXPECT_TRUE(pages.Glyph(character, size, outline).Pending);
        }
    }
    EXPECT_TRUE(pages.IsRasterising());
    pages.Finish();
    EXPECT_FALSE(pages.IsRasterising());
    EXPECT_EQ(rasterizer.Glyphs, 4);
    for (const auto& [character, size, outline] : glyphs) {
        const Region glyph = pages.Glyph(character, size, outline);
        EXPECT_GE(glyph.Page, 0);
        // From the pen, as the rasteriser placed it, with a transparent pixel around it to fade out into.
        EXPECT_EQ(glyph.Box.Min, Vec2(-outline - 1, -outline - 3)) << outline;
        // With an outline of 4 the raster covers -4 to 6 across and -6 to 4 down; the extra pixel
        // on each side makes the box -5 to 7 and -7 to 5.
        EXPECT_EQ(glyph.Box.Max, Vec2(outline + 3, outline + 1)) << outline;
    }
    EXPECT_EQ(rasterizer.Glyphs, 4);
}

TEST_F(TexturePagesTest, AfterARenewalAGlyphStandsInUntilItIsOnTheNewPages) {
    pages.Glyph(U'a', 40, 0);
    pages.Finish();
    const Region old = pages.Glyph(U'a', 40, 0);

    pages.Renew();
    pages.BeginFrame();
    EXPECT_EQ(pages.Glyph(U'a', 40, 0).Uv.Min, old.Uv.Min);
    const Picture picture = Square();
    pages.Get(picture, 1);
    // The glyph was ordered just before the picture, so its job is the one before the last.
    EXPECT_FALSE(pages.IsAwaiting(pages.LastJob() - 1)) << "nothing waits for a glyph that stands in";
    pages.Finish();
    EXPECT_EQ(rasterizer.Drawn.back(), "a") << "and the pictures that are awaited come first";
    pages.BeginFrame();
    const Region renewed = pages.Glyph(U'a', 40, 0);
    EXPECT_GT(renewed.Page, old.Page);
    pages.BeginFrame();
    EXPECT_EQ(pages.FirstPage(), renewed.Page) << "nothing stood in, so the old pages are dropped";
    EXPECT_EQ(rasterizer.Glyphs, 2);
}

TEST_F(TexturePagesTest, AGlyphThatCannotBeDrawnShowsNothingAndOneGivenUpIsAskedForAnew) {
    pages.Glyph(BROKEN, 40, 0);
    pages.Glyph(U'a', 40, 0);
    // Forgets both orders before they are drawn, so asking again must queue them anew; the count
    // of two at the end covers only this second round.
    pages.GiveUpQueued();
    EXPECT_FALSE(pages.IsRasterising());
    EXPECT_TRUE(pages.Glyph(BROKEN, 40, 0).Pending);
    EXPECT_TRUE(pages.Glyph(U'a', 40, 0).Pending);
    pages.Finish();

    const Region broken = pages.Glyph(BROKEN, 40, 0);
    EXPECT_EQ(broken.Page, -1);
    // Pending tells the two cases apart: no page and pending means wait, no page and not pending
    // means that it will not come.
    EXPECT_FALSE(broken.Pending);
    EXPECT_GE(pages.Glyph(U'a', 40, 0).Page, 0);
    EXPECT_FALSE(pages.IsRasterising());
    EXPECT_EQ(rasterizer.Glyphs, 2);
}

TEST(TexturePagesWorkersTest, WorkersRasteriseEverythingAskedForAndGoOnPastAPictureThatCannotBeDrawn) {
    CountingRasterizer rasterizer;
    // Forty separate objects with one document, and so forty orders.
    std::vector<Picture> pictures(40, Picture{"square", {Vec2{0}, Vec2{50}}, true, {}});
    // Near the front, so that the workers must survive the failure to reach the rest.
    pictures[1].Svg = "broken";
    TexturePages pages(rasterizer, 3);
    for (const Picture& picture : pictures) {
        pages.Get(picture, 1);
    }
    // Not Finish, which would lend the workers a hand: here only they rasterise.
    while (pages.IsRasterising()) {
        std::this_thread::yield();
        pages.BeginFrame();
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Every picture must have a page except the broken one, which must have none.
        EXPECT_EQ(pages.Get(pictures[i], 1).Page >= 0, pictures[i].Svg != "broken") << i;
    }
    EXPECT_FALSE(pages.IsRasterising());
    EXPECT_EQ(rasterizer.Pictures, 40);
}

TEST(RasterQueueTest, GlyphsGoBeforeThePicturesAndThoseAskedForInAdvanceLast) {
    CountingRasterizer rasterizer;
    // Without workers WaitIdle does the drawing itself, one job after another, which makes the
    // order predictable.
    RasterQueue queue(rasterizer, 0);
    queue.Submit({1, "ahead", 10, 10}, true);
    queue.Submit({2, "picture", 10, 10});
    queue.Submit({.Id = 3, .Glyph = RasterQueue::Glyph{U'g', 40, 0}});
    queue.Submit({.Id = 4, .Glyph = RasterQueue::Glyph{U'h', 40, 0}}, true);
    // Lifts the glyph out of the jobs submitted in advance: "h" now goes ahead of the picture, but
    // after "g", which was queued as urgent before it.
    queue.Hurry(4);
    queue.WaitIdle();
    EXPECT_EQ(rasterizer.Drawn, (std::vector<std::string>{"g", "h", "picture", "ahead"}));
    EXPECT_EQ(queue.TakeFinished().size(), 4u);
}

TEST(RasterQueueTest, AClosedQueueLetsTheRunningPicturesFinishAndDropsTheQueuedOnes) {
    constexpr int WORKERS = 2;
    CountingRasterizer rasterizer;
    {
        RasterQueue queue(rasterizer, WORKERS);
        // Two jobs occupy the workers and the other 100 stay queued behind them.
        for (int job = 1; job <= WORKERS + 100; ++job) {
            queue.Submit({static_cast<std::uint64_t>(job), "held", 10, 10});
        }
        // Closing earlier could drop jobs that no worker had taken yet, and the count would fall
        // short of two.
        rasterizer.WaitUntilHeld(WORKERS);
        // Must come before the gate opens, or the freed workers could take further jobs from the
        // queue.
        queue.Close();
        rasterizer.Open();
    }
    // Read after the queue is gone: the two running pictures were finished and none of the 100
    // others was begun.
    EXPECT_EQ(rasterizer.Pictures, WORKERS);
}

}  // namespace
