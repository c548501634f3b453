#include "Engine/Render/TexturePages.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int PAGE_SIZE = 2048;
constexpr float LARGEST_PICTURE = 4000;
/// A bitmap with more pixels than this, such as a background, gets a page to itself.
constexpr int LARGE_BITMAP = 400 * 400;
/// Small pictures move and turn; drawn from more pixels than they cover, they stay sharp between pixel centres.
constexpr float OVERSAMPLING = 2;
constexpr float OVERSAMPLED_SIZE = 190;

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

/// Without its empty margins, but for one pixel that lets the edges fade out.
Bitmap Trimmed(const Bitmap& source) {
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

Vec2 Pixels(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Region TexturePages::Get(const Picture& picture, float scale) {
    for (const auto& raster : picture.Rasters) {
        if (raster.Generation == _generation && raster.Scale >= scale * 0.99f && raster.Scale <= scale * 1.2f) {
            return raster.Region;
        }
    }
    std::erase_if(picture.Rasters, [this](const auto& raster) { return raster.Generation != _generation; });

    const Vec2 size = picture.Box.Size();
    const float longest = std::max(size.x, size.y) * scale;
    const float factor = longest <= OVERSAMPLED_SIZE ? OVERSAMPLING : std::min(1.0f, LARGEST_PICTURE / longest);
    const Vec2 pixels = glm::max(glm::round(size * scale * factor), 1.0f);

    Bitmap bitmap;
    Log::Guard([&] {
        bitmap = _rasterizer.RenderPicture(picture.Svg, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    });
    Region region = Place(picture.Trim ? Trimmed(bitmap) : bitmap);
    region.Box = {picture.Box.At(region.Box.Min / pixels), picture.Box.At(region.Box.Max / pixels)};
    picture.Rasters.push_back({_generation, scale, region});
    return region;
}

Region TexturePages::Glyph(char32_t character, int fontSize, int outline) {
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(fontSize) << 16 | outline;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    return _glyphs[key] = Place(Trimmed(_rasterizer.RenderGlyph(character, fontSize, outline)));
}

Region TexturePages::White(int near) {
    if (_whites.empty()) {
        AddSharedPage();
    }
    const auto found = std::ranges::find(_whites, near, &Region::Page);
    return found == _whites.end() ? _whites.back() : *found;
}

void TexturePages::Reset() {
    ++_generation;
    _pages.clear();
    _shelves.clear();
    _whites.clear();
    _glyphs.clear();
    _uploads.clear();
    _sharedPage = -1;
}

std::size_t TexturePages::PixelCount() const {
    std::size_t count = 0;
    for (const Page& page : _pages) {
        count += static_cast<std::size_t>(page.Width) * page.Height;
    }
    return count;
}

Region TexturePages::Place(const Bitmap& bitmap) {
    if (bitmap.Pixels.empty()) {
        return {};
    }
    // The repeated edge keeps neighbours on the page from bleeding in.
    Bitmap padded = Window(bitmap, -1, -1, bitmap.Width + 2, bitmap.Height + 2, true);
    int page = static_cast<int>(_pages.size());
    if (padded.Width * padded.Height > LARGE_BITMAP || std::max(padded.Width, padded.Height) > PAGE_SIZE / 2) {
        _pages.push_back({padded.Width, padded.Height});
        padded.Left = padded.Top = 0;
    } else {
        Shelf& shelf = FindShelf(padded.Width, padded.Height);
        page = shelf.Page;
        padded.Left = std::exchange(shelf.Used, shelf.Used + padded.Width);
        padded.Top = shelf.Top;
    }
    const Vec2 size = Pixels(bitmap.Width, bitmap.Height);
    const Vec2 corner = Pixels(padded.Left + 1, padded.Top + 1);
    const Vec2 pageSize = Pixels(_pages[page].Width, _pages[page].Height);
    const Vec2 offset = Pixels(bitmap.Left, bitmap.Top);
    _uploads.push_back({page, std::move(padded)});
    return {page, {corner / pageSize, (corner + size) / pageSize}, {offset, offset + size}};
}

TexturePages::Shelf& TexturePages::FindShelf(int width, int height) {
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= height && shelf.Height <= height + height / 3 + 8 && shelf.Used + width <= PAGE_SIZE) {
            return shelf;
        }
    }
    const int shelfHeight = (height + 7) / 8 * 8;
    if (_sharedPage < 0 || _freeTop + shelfHeight > PAGE_SIZE) {
        AddSharedPage();
    }
    return _shelves.emplace_back(Shelf{_sharedPage, std::exchange(_freeTop, _freeTop + shelfHeight), shelfHeight, 0});
}

void TexturePages::AddSharedPage() {
    constexpr int SIDE = 4;
    _sharedPage = static_cast<int>(_pages.size());
    _pages.push_back({PAGE_SIZE, PAGE_SIZE});
    _uploads.push_back({_sharedPage, {SIDE, SIDE, 0, 0, std::vector<std::uint32_t>(SIDE * SIDE, 0xffffffff)}});
    const Vec2 middle{SIDE / 2.0f / PAGE_SIZE};
    _whites.push_back({_sharedPage, {middle, middle}, {}});
    _freeTop = SIDE;
}

}  // namespace Engine
