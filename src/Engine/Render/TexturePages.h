#pragma once

#include "Engine/Core/Devices.h"
#include "Engine/Render/Picture.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// Rasterises pictures and glyphs on first use and packs them onto a few shared textures, so that a frame takes few
/// draw calls. The host copies the pending uploads to the real textures before it draws.
class TexturePages {
public:
    struct Page {
        int Width;
        int Height;
    };
    struct Upload {
        int Page;
        /// Left and Top give the place on the page.
        Bitmap Pixels;
    };

    explicit TexturePages(Rasterizer& rasterizer) : _rasterizer(rasterizer) {}

    /// The picture at no less than `scale` pixels a unit.
    Region Get(const Picture& picture, float scale);
    Region Glyph(char32_t character, int fontSize, int outline);
    /// Plain white, from the page `near` when that has some.
    Region White(int near);

    /// Forgets everything; the host sees a new Generation and drops its textures.
    void Reset();
    int Generation() const { return _generation; }
    const std::vector<Page>& Pages() const { return _pages; }
    int SharedPageCount() const { return static_cast<int>(_whites.size()); }
    std::size_t PixelCount() const;
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    struct Shelf {
        int Page;
        int Top;
        int Height;
        int Used;
    };

    Region Place(const Bitmap& bitmap);
    Shelf& FindShelf(int width, int height);
    void AddSharedPage();

    Rasterizer& _rasterizer;
    int _generation = 0;
    std::vector<Page> _pages;
    std::vector<Shelf> _shelves;
    std::vector<Region> _whites;
    /// The first free row of the latest shared page.
    int _freeTop = 0;
    int _sharedPage = -1;
    std::unordered_map<std::uint64_t, Region> _glyphs;
    std::vector<Upload> _uploads;
};

}  // namespace Engine
