#include "Engine/Render/Bitmaps.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine::Bitmaps {
namespace {

/// The given window of `source`; what lies outside it repeats the edge, or is transparent.
Bitmap Window(const Bitmap& source, int left, int top, int width, int height, bool repeatEdge) {
    Bitmap result{width, height, source.Left + left, source.Top + top, {}};
    result.Pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = top; y < top + height; ++y) {
        const int row = std::clamp(y, 0, source.Height - 1);
        for (int x = left; x < left + width; ++x) {
            const int column = std::clamp(x, 0, source.Width - 1);
            const bool inside = row == y && column == x;
            result.Pixels.push_back(inside || repeatEdge ? source.Pixels[row * source.Width + column] : 0);
        }
    }
    return result;
}

}  // namespace

Bitmap CropToContent(const Bitmap& source) {
    int left = source.Width;
    int right = -1;
    int top = source.Height;
    int bottom = -1;
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            if (source.Pixels[y * source.Width + x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? Bitmap{} : Window(source, left - 1, top - 1, right - left + 3, bottom - top + 3, false);
}

Bitmap RepeatEdge(const Bitmap& source) {
    return source.Pixels.empty() ? Bitmap{} : Window(source, -1, -1, source.Width + 2, source.Height + 2, true);
}

std::vector<std::uint8_t> Spread(std::span<const std::uint8_t> cover, int width, int height, int radius) {
    const int spreadWidth = width + 2 * radius;
    std::vector<std::uint8_t> spread(static_cast<std::size_t>(spreadWidth) * (height + 2 * radius));
    struct Offset {
        int Dx;
        unsigned Weight;
    };
    struct DiscRow {
        /// The pixels of full weight reach from -Reach to Reach; none when it is negative.
        int Reach = -1;
        std::vector<Offset> Rim;
    };
    std::vector<DiscRow> disc(radius + 1);
    for (int dy = 0; dy <= radius; ++dy) {
        for (int dx = 0; dx <= radius; ++dx) {
            const auto weight = static_cast<unsigned>(std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0) * 256);
            if (weight == 256) {
                disc[dy].Reach = dx;
            } else if (weight > 0) {
                disc[dy].Rim.push_back({dx, weight});
            }
        }
    }
    // Each row of the disc, and its mirror image, is a run of full weight and a few pixels of its fading rim on either
    // side. The largest value of a run is that of two runs of a power of two that overlap, which each source row
    // gives for every power of two in a few passes; each pass is a plain loop that the compiler vectorises.
    const int padding = 2 * radius;
    const int padded = width + 2 * padding;
    std::vector<std::vector<std::uint8_t>> runs;
    for (int length = 1; length <= 2 * radius + 1; length *= 2) {
        runs.emplace_back(padded, 0);
    }
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = &cover[static_cast<std::size_t>(y) * width];
        std::copy(from, from + width, runs[0].begin() + padding);
        for (std::size_t level = 1, half = 1; level < runs.size(); ++level, half *= 2) {
            const std::uint8_t* shorter = runs[level - 1].data();
            std::uint8_t* longer = runs[level].data();
            for (std::size_t i = 0; i + 2 * half <= static_cast<std::size_t>(padded); ++i) {
                longer[i] = std::max(shorter[i], shorter[i + half]);
            }
        }
        for (int dy = 0; dy <= radius; ++dy) {
            const auto& [reach, rim] = disc[dy];
            for (const int rowDy : {dy, -dy}) {
                std::uint8_t* to = &spread[static_cast<std::size_t>(y + rowDy + radius) * spreadWidth];
                if (reach >= 0) {
                    // The run of 2 * reach + 1 that ends at `i` in the padding's terms lands at `i - reach - padding`
                    // in the source's, which is `i + radius - 2 * reach - padding` in the spread's.
                    const int length = 2 * reach + 1;
                    const int level = std::bit_width(static_cast<unsigned>(length)) - 1;
                    const std::uint8_t* run = runs[level].data() + padding - 2 * reach;
                    const std::uint8_t* rest = run + length - (1 << level);
                    std::uint8_t* into = to + radius - reach;
                    for (int i = 0, count = width + 2 * reach; i < count; ++i) {
                        into[i] = std::max({into[i], run[i], rest[i]});
                    }
                }
                for (const auto& [dx, weight] : rim) {
                    for (const int at : {radius + dx, radius - dx}) {
                        for (int x = 0; x < width; ++x) {
                            to[at + x] = std::max(to[at + x], static_cast<std::uint8_t>(from[x] * weight >> 8));
                        }
                    }
                }
                if (dy == 0) {
                    break;
                }
            }
        }
    }
    return spread;
}

}  // namespace Engine::Bitmaps
