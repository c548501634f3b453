#pragma once

#include "Engine/Core/Devices.h"
#include "Engine/Render/Picture.h"
#include "Engine/Render/RasterQueue.h"

#include <exception>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// Rasterises pictures and glyphs on first use and packs them onto a few shared textures, so that a frame takes few
/// draw calls. The host copies the pending uploads to the real textures before it draws.
///
/// Pictures and glyphs are rasterised on worker threads: until a picture is ready at the size asked, the closest size
/// that is ready stands in, or nothing; until a glyph is, the same glyph from before the last renewal, or nothing.
///
/// Pages are numbered for good: the oldest are dropped from the front, and new ones come at the end.
class TexturePages {
public:
    struct Page {
        int Width;
        int Height;
    };
    /// The width and height of a page that many pictures share; a larger picture has a page of its own size.
    static constexpr int SHARED_PAGE_SIZE = 2048;
    struct Upload {
        int Page;
        /// Left and Top give the place on the page.
        Bitmap Pixels;
    };

    /// With no workers, pictures and glyphs wait for Finish.
    explicit TexturePages(Rasterizer& rasterizer, int workers = DefaultWorkers());
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;
    ~TexturePages();

    /// The picture at no less than `scale` pixels a unit once it is ready; a stand-in or nothing before. The picture
    /// must outlive the pages, as assets do.
    Region Get(const Picture& picture, float scale);
    /// Pending until a worker has rasterised it, unless a glyph from before the last renewal stands in.
    Region Glyph(char32_t character, int fontSize, int outline);
    /// Plain white, from the page `near` when that has some.
    Region White(int near);

    /// Puts on the pages what the workers have finished since the last frame.
    void BeginFrame();
    /// Puts on the pages what the workers have finished: for art that is asked for between frames.
    void PlaceReady();
    /// Waits for every picture and glyph asked for so far, and places it.
    void Finish();
    /// The last picture or glyph asked for so far.
    std::uint64_t LastJob() const { return _lastJob; }
    /// Whether a picture or glyph asked for up to `lastJob` is still being rasterised, other than those asked for in
    /// advance.
    bool IsAwaiting(std::uint64_t lastJob) const;
    /// While on, pictures and glyphs are asked for in advance, of what may show later: they come after all the others.
    void AskInAdvance(bool on) { _isAsking = on; }
    bool IsRasterising() const { return !_waiting.empty(); }

    /// Starts new pages for all that is asked from now on. The pages held so far stand in until a frame has drawn
    /// nothing from them, which is as soon as what shows is ready anew; then they are dropped. Pictures on their way
    /// are kept.
    void Renew();
    /// Whether pages from before the last renewal are still held.
    bool HoldsStandIns() const { return _oldestGeneration != _generation; }
    /// Drops every page at once, as when the host has lost its textures. Pictures on their way are kept.
    void Reset();
    /// Gives up the pictures and glyphs that no worker has started, such as those of a size that is no longer drawn.
    void GiveUpQueued();
    /// Goes up with every renewal.
    int Generation() const { return _generation; }
    /// The number of the first page that is held; the host drops the textures of those before it.
    int FirstPage() const { return _firstPage; }
    /// The pages held, from FirstPage on.
    const std::vector<Page>& Pages() const { return _pages; }
    /// Of the pages since the last renewal, as are the pixels.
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

    /// A picture, or a glyph when Art is empty.
    struct Waiting {
        const Picture* Art;
        std::uint64_t GlyphKey;
        bool IsAsked;
    };

    void Request(const Picture& picture, float scale);
    /// Moves a picture asked for in advance ahead, once it is to show.
    void ShowSoon(std::uint64_t job);
    void PlaceFinished();
    void PlaceGlyph(std::uint64_t key, Bitmap padded, const std::exception_ptr& error);
    /// Takes a padded bitmap.
    Region Place(Bitmap padded);
    /// Half the cores that the process may use, for the rest of the frame and the graphics driver, but no more than
    /// art often needs at once.
    static int DefaultWorkers();
    Shelf& FindShelf(int width, int height);
    void AddSharedPage();
    /// Drops the pages from before the last renewal.
    void DropStandIns();
    int EndPage() const { return _firstPage + static_cast<int>(_pages.size()); }

    int _generation = 0;
    /// Rasters of this generation and later are on pages that are held.
    int _oldestGeneration = 0;
    int _firstPage = 0;
    /// The first page of the current generation; those before it only stand in.
    int _generationFirstPage = 0;
    /// Whether anything has stood in from before the last renewal since the last frame began.
    bool _drewStandIn = false;
    std::vector<Page> _pages;
    std::vector<Shelf> _shelves;
    std::vector<Region> _whites;
    /// The first free row of the latest shared page.
    int _freeTop = 0;
    int _sharedPage = -1;
    std::unordered_map<std::uint64_t, Region> _glyphs;
    /// Glyphs from before the last renewal, which stand in until they are ready anew.
    std::unordered_map<std::uint64_t, Region> _standInGlyphs;
    /// The job of each glyph on its way.
    std::unordered_map<std::uint64_t, std::uint64_t> _glyphJobs;
    std::vector<Upload> _uploads;
    std::uint64_t _lastJob = 0;
    std::unordered_map<std::uint64_t, Waiting> _waiting;
    bool _isAsking = false;
    /// Last, so that its workers stop first.
    RasterQueue _queue;
};

}  // namespace Engine
