/*
 * Compares the engine's Spread, which widens a coverage mask by a radius, with a plain version
 * that visits every pixel of the disc. The plain version is slow but easy to verify, and the
 * results must match to the byte, rounding included.
 */
#include "Engine/Render/Bitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace Engine;

/// Every pixel of the disc, one after another.
std::vector<std::uint8_t> SpreadPixelByPixel(const std::vector<std::uint8_t>& cover, int width, int height,
                                             int radius) {
    // The result grows by the radius on every side: 30 by 40 with radius 4 becomes 38 by 48.
    const int spreadWidth = width + 2 * radius;
    std::vector<std::uint8_t> spread(static_cast<std::size_t>(spreadWidth) * (height + 2 * radius));
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Full weight is 256 up to the radius and fades to 0 one pixel further out. At radius
            // 1 a diagonal neighbour lies 1.414 away and gets 0.586 * 256, cut to 149.
            const auto weight = static_cast<unsigned>(std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0) * 256);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    std::uint8_t& to = spread[(y + dy + radius) * spreadWidth + x + dx + radius];
                    // Keeps the largest value, so the order of visits does not matter. A cover of
                    // 200 at weight 149 gives 116, and at 256 stays 200.
                    to = std::max(to, static_cast<std::uint8_t>(cover[y * width + x] * weight >> 8));
                }
            }
        }
    }
    return spread;
}

TEST(BitmapsTest, ASpreadIsTheLargestOfEveryPixelOfTheDiscOverTheCover) {
    struct Case {
        int Width;
        int Height;
        int Radius;
    };
    // Includes a radius of 0 and radii larger than the mask itself.
    for (const auto& [width, height, radius] :
         {Case{1, 1, 0}, Case{1, 1, 3}, Case{7, 5, 1}, Case{30, 40, 4}, Case{41, 23, 11}, Case{3, 50, 13}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height << ", radius " << radius);
        // Soft edges, holes and lone pixels, as glyphs have.
        std::vector<std::uint8_t> cover(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < cover.size(); ++i) {
            cover[i] = i % 7 == 0 ? 0 : static_cast<std::uint8_t>(i * 37 % 256);
        }
        EXPECT_EQ(Bitmaps::Spread(cover, width, height, radius), SpreadPixelByPixel(cover, width, height, radius));
    }
}

}  // namespace
