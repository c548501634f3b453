#include "Engine/Render/Bitmaps.h"

#include <algorithm>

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

}  // namespace Engine::Bitmaps
