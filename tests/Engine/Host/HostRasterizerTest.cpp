/*
 * Draws a set of glyphs one at a time, then draws the same set from several threads through one
 * shared rasteriser, and demands identical bitmaps. The first pass serves as the reference for the
 * second, so any state that leaks between threads shows up as a differing glyph.
 */
#include "Engine/Host/HostRasterizer.h"

#include <gtest/gtest.h>

#include <thread>
#include <tuple>
#include <vector>

namespace {

using namespace Engine;

// Compares the placement as well as the pixels, since a glyph drawn right but shifted is also
// wrong.
bool operator==(const Bitmap& a, const Bitmap& b) {
    return std::tie(a.Width, a.Height, a.Left, a.Top, a.Pixels) == std::tie(b.Width, b.Height, b.Left, b.Top, b.Pixels);
}

TEST(HostRasterizerTest, GlyphsDrawnOnSeveralThreadsAtOnceAreThoseDrawnOneAtATime) {
    HostRasterizer rasterizer;
    struct Glyph {
        char32_t Character;
        int FontSize;
        int Outline;
    };
    std::vector<Glyph> glyphs;
    for (const char32_t character : std::u32string_view{U"AgW7é%"}) {
        for (const auto& [size, outline] : {std::pair{18, 0}, std::pair{48, 5}, std::pair{120, 0}}) {
            glyphs.push_back({character, size, outline});
        }
    }
    std::vector<Bitmap> alone;
    for (const auto& [character, size, outline] : glyphs) {
        alone.push_back(rasterizer.RenderGlyph(character, size, outline));
        // Two empty bitmaps would compare equal and prove nothing.
        ASSERT_FALSE(alone.back().Pixels.empty());
    }

    // Each thread goes through the glyphs from another start, so that they change sizes under one another.
    constexpr int THREADS = 4;
    std::vector<std::vector<Bitmap>> together(THREADS, std::vector<Bitmap>(glyphs.size()));
    {
        // The threads are joined at the end of this block, so the comparison below starts only
        // once all writing is done.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < THREADS; ++thread) {
            threads.emplace_back([&, thread] {
                for (int round = 0; round < 3; ++round) {
                    for (std::size_t i = 0; i < glyphs.size(); ++i) {
                        // With 18 glyphs the four threads start at 0, 5, 10 and 15 and wrap
                        // around.
                        const std::size_t at = (i + thread * 5) % glyphs.size();
                        // Each thread writes only to its own row, sized beforehand, so the results
                        // need no lock.
                        together[thread][at] =
                            rasterizer.RenderGlyph(glyphs[at].Character, glyphs[at].FontSize, glyphs[at].Outline);
                    }
                }
            });
        }
    }
    for (int thread = 0; thread < THREADS; ++thread) {
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_TRUE(together[thread][i] == alone[i]) << "thread " << thread << ", glyph " << i;
        }
    }
}

}  // namespace
