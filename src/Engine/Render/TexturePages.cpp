#include "Engine/Render/TexturePages.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <sched.h>

#include <algorithm>
#include <span>
#include <thread>

namespace Engine {
namespace {

constexpr float LARGEST_PICTURE = 4000;
/// A bitmap with more pixels than this, such as a background, gets a page to itself.
constexpr int LARGE_BITMAP = 400 * 400;
/// Small pictures move and turn; drawn from more pixels than they cover, they stay sharp between pixel centres.
constexpr float OVERSAMPLING = 2;
// The longest side in pixels, before oversampling, up to which a picture counts as small.
constexpr float OVERSAMPLED_SIZE = 190;

Vec2 Pixels(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

void LogUnmade(const std::string& what, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("The {} cannot be rasterised, and shows as nothing: {}", what, e.what()));
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

TexturePages::TexturePages(Rasterizer& rasterizer, int workers) : _queue(rasterizer, workers) {}

TexturePages::~TexturePages() = default;

Region TexturePages::Get(const Picture& picture, float scale) {
    // At a scale of 2, rasters made for 1.98 to 2.4 will do, so small changes of size ask for
    // nothing new.
    const auto fits = [scale](const Picture::Raster& raster) {
        return raster.Scale >= scale * 0.99f && raster.Scale <= scale * 1.2f;
    };
    const Picture::Raster* fallback = nullptr;
    bool requested = false;
    for (const auto& raster : picture.Rasters) {
        if (raster.Job != 0) {
            if (fits(raster)) {
                requested = true;
                ShowSoon(raster.Job);
            }
        } else if (raster.Generation >= _oldestGeneration) {
            if (raster.Generation == _generation && fits(raster)) {
                return raster.Region;
            }
            // The closest size that there is, on the new pages or the old, stands in until the right one is ready.
            if (!fallback || std::abs(raster.Scale - scale) < std::abs(fallback->Scale - scale)) {
                fallback = &raster;
            }
        }
    }
    // Copied before Rasters changes below, since erasing or adding there would leave fallback
    // dangling.
    const Region standIn = fallback ? fallback->Region : Region{.Pending = true};
    _drewStandIn = _drewStandIn || (fallback && fallback->Generation != _generation);
    if (!requested) {
        std::erase_if(picture.Rasters,
                      [this](const auto& raster) { return raster.Job == 0 && raster.Generation < _oldestGeneration; });
        Request(picture, scale);
    }
    return standIn;
}

void TexturePages::Request(const Picture& picture, float scale) {
    const Vec2 size = picture.Box.Size();
    const float longest = std::max(size.x, size.y) * scale;
    // A longest side of 100 pixels is doubled to 200, one of 500 stays as it is, and one of 8000
    // is halved to 4000.
    const float factor = longest <= OVERSAMPLED_SIZE ? OVERSAMPLING : std::min(1.0f, LARGEST_PICTURE / longest);
    const Vec2 pixels = glm::max(glm::round(size * scale * factor), 1.0f);
    // Ids start at 1, which leaves 0 to mean that a raster has no job.
    const std::uint64_t job = ++_lastJob;
    picture.Rasters.push_back({_generation, scale, {}, job, pixels});
    _waiting.emplace(job, Waiting{&picture, 0, _isAsking});
    _queue.Submit({job, picture.Svg, static_cast<int>(pixels.x), static_cast<int>(pixels.y), picture.Trim}, _isAsking);
}

void TexturePages::ShowSoon(std::uint64_t job) {
    if (_isAsking) {
        return;
    }
    if (const auto waiting = _waiting.find(job); waiting != _waiting.end() && waiting->second.IsAsked) {
        // From here on IsAwaiting counts the job, even if a worker has already started it and
        // Hurry finds nothing to move.
        waiting->second.IsAsked = false;
        _queue.Hurry(job);
    }
}

void TexturePages::PlaceFinished() {
    for (auto& [job, padded, error] : _queue.TakeFinished()) {
        const auto waiting = _waiting.find(job);
        if (waiting == _waiting.end()) {
            continue;
        }
        const Waiting waited = waiting->second;
        _waiting.erase(waiting);
        if (!waited.Art) {
            PlaceGlyph(waited.GlyphKey, std::move(padded), error);
            continue;
        }
        const Picture& picture = *waited.Art;
        const auto raster = std::ranges::find(picture.Rasters, job, &Picture::Raster::Job);
        // Without a raster for this job there is nowhere to record the region, so the bitmap is
        // dropped.
        if (raster == picture.Rasters.end()) {
            continue;
        }
        if (error) {
            LogUnmade(fmt::format("picture {}", picture.Name), error);
        }
        // After an error the bitmap is empty and so is the region. It is still recorded as done,
        // so the picture is not asked for again at this size until the pages are renewed.
        Region region = Place(std::move(padded));
        const Vec2 pixels = raster->Pixels;
        // Place gives pixels, which become fractions of the full raster: ink from 50 to 150 of 200
        // pixels covers 0.25 to 0.75 of the picture's box, even when the margins were cut off.
        region.Box = {picture.Box.At(region.Box.Min / pixels), picture.Box.At(region.Box.Max / pixels)};
        *raster = {_generation, raster->Scale, region, 0, pixels};
    }
}

void TexturePages::PlaceGlyph(std::uint64_t key, Bitmap padded, const std::exception_ptr& error) {
    _glyphJobs.erase(key);
    if (error) {
        LogUnmade(fmt::format("glyph U+{:04X} at {} pixels", key >> 32, key >> 16 & 0xffff), error);
    }
    // A glyph that failed is stored too, with an empty region, so that Glyph finds it and does not
    // ask again each frame.
    _glyphs[key] = Place(std::move(padded));
}

void TexturePages::BeginFrame() {
    PlaceFinished();
    // What else is on its way does not matter: a steady trickle of new pictures would keep the old pages for good.
    if (_oldestGeneration != _generation && !std::exchange(_drewStandIn, false)) {
        DropStandIns();
    }
}

// Leaves _drewStandIn and the old pages alone, since no frame has been drawn in between.
void TexturePages::PlaceReady() {
    PlaceFinished();
}

bool TexturePages::IsAwaiting(std::uint64_t lastJob) const {
    return std::ranges::any_of(
        _waiting, [lastJob](const auto& waiting) { return waiting.first <= lastJob && !waiting.second.IsAsked; });
}

void TexturePages::Finish() {
    _queue.WaitIdle();
    PlaceFinished();
}

Region TexturePages::Glyph(char32_t character, int fontSize, int outline) {
    // The character takes the high 32 bits, the size the next 16 and the outline the lowest 16, so
    // both numbers must lie within 0 to 65535. U+0041 at size 24 with outline 2 gives
    // 0x4100180002.
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(fontSize) << 16 | outline;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    // A glyph that one from before the renewal stands in for is needed only to free the old pages: it comes after all
    // else, as what is asked for in advance does.
    const auto standIn = _standInGlyphs.find(key);
    const bool isCovered = standIn != _standInGlyphs.end();
    if (const auto job = _glyphJobs.find(key); job != _glyphJobs.end()) {
        if (!isCovered) {
            ShowSoon(job->second);
        }
    } else {
        const std::uint64_t id = ++_lastJob;
        const bool later = _isAsking || isCovered;
        _glyphJobs.emplace(key, id);
        _waiting.emplace(id, Waiting{nullptr, key, later});
        _queue.Submit({.Id = id, .Glyph = RasterQueue::Glyph{character, fontSize, outline}}, later);
    }
    if (!isCovered) {
        return {.Pending = true};
    }
    _drewStandIn = true;
    return standIn->second;
}

Region TexturePages::White(int near) {
    if (_whites.empty()) {
        AddSharedPage();
    }
    // Each shared page has one white region; when `near` has none, the latest shared page serves.
    const auto found = std::ranges::find(_whites, near, &Region::Page);
    return found == _whites.end() ? _whites.back() : *found;
}

void TexturePages::Renew() {
    ++_generation;
    // What is placed from now on gets this number or a higher one. Clearing the shelves and the
    // shared page keeps new art off the old pages.
    _generationFirstPage = EndPage();
    _shelves.clear();
    _whites.clear();
    _sharedPage = -1;
    // The newer of two glyphs of one key wins.
    _glyphs.merge(_standInGlyphs);
    _standInGlyphs = std::exchange(_glyphs, {});
    // Until a frame has been drawn, nothing is known of what stands in.
    _drewStandIn = true;
}

void TexturePages::Reset() {
    // Renewing first moves _generationFirstPage past the last page, so that the drop takes them
    // all.
    Renew();
    DropStandIns();
}

void TexturePages::DropStandIns() {
    // With _firstPage at 3 and _generationFirstPage at 5, the first two pages go, and page 5 moves
    // to index 0.
    _pages.erase(_pages.begin(), _pages.begin() + (_generationFirstPage - _firstPage));
    _firstPage = _generationFirstPage;
    _oldestGeneration = _generation;
    _standInGlyphs.clear();
    std::erase_if(_uploads, [this](const Upload& upload) { return upload.Page < _firstPage; });
}

void TexturePages::GiveUpQueued() {
    for (const std::uint64_t job : _queue.CancelQueued()) {
        if (const auto waiting = _waiting.find(job); waiting != _waiting.end()) {
            if (const Picture* picture = waiting->second.Art) {
                // A raster left behind with this job would make Get believe that the picture is
                // still on its way, and it would never be asked for again.
                std::erase_if(picture->Rasters, [job](const auto& raster) { return raster.Job == job; });
            } else {
                _glyphJobs.erase(waiting->second.GlyphKey);
            }
            _waiting.erase(waiting);
        }
    }
}

std::size_t TexturePages::PixelCount() const {
    std::size_t count = 0;
    for (const Page& page : std::span(_pages).subspan(_generationFirstPage - _firstPage)) {
        count += static_cast<std::size_t>(page.Width) * page.Height;
    }
    return count;
}

Region TexturePages::Place(Bitmap padded) {
    if (padded.Pixels.empty()) {
        return {};
    }
    // The border of one pixel on each side is left out of the region, but it is uploaded, so that
    // sampling at the edge meets the same colour and not a neighbour.
    const Vec2 size = Pixels(padded.Width - 2, padded.Height - 2);
    const Vec2 offset = Pixels(padded.Left + 1, padded.Top + 1);
    int page = EndPage();
    // 500 by 400 pixels is too many for a shared page, and 1100 by 20 is too long for one.
    if (padded.Width * padded.Height > LARGE_BITMAP || std::max(padded.Width, padded.Height) > SHARED_PAGE_SIZE / 2) {
        _pages.push_back({padded.Width, padded.Height});
        padded.Left = padded.Top = 0;
    } else {
        Shelf& shelf = FindShelf(padded.Width, padded.Height);
        page = shelf.Page;
        padded.Left = std::exchange(shelf.Used, shelf.Used + padded.Width);
        padded.Top = shelf.Top;
    }
    const Vec2 corner = Pixels(padded.Left + 1, padded.Top + 1);
    const auto [pageWidth, pageHeight] = _pages[page - _firstPage];
    const Vec2 pageSize = Pixels(pageWidth, pageHeight);
    _uploads.push_back({page, std::move(padded)});
    return {page, {corner / pageSize, (corner + size) / pageSize}, {offset, offset + size}};
}

TexturePages::Shelf& TexturePages::FindShelf(int width, int height) {
    for (Shelf& shelf : _shelves) {
        // A bitmap 30 pixels high accepts shelves from 30 to 48, so that low ones do not waste
        // tall shelves.
        if (shelf.Height >= height && shelf.Height <= height + height / 3 + 8 &&
            shelf.Used + width <= SHARED_PAGE_SIZE) {
            return shelf;
        }
    }
    // Rounded up to a multiple of 8, such as 30 to 32, so that bitmaps of nearly the same height
    // can share a shelf.
    const int shelfHeight = (height + 7) / 8 * 8;
    if (_sharedPage < 0 || _freeTop + shelfHeight > SHARED_PAGE_SIZE) {
        AddSharedPage();
    }
    return _shelves.emplace_back(Shelf{_sharedPage, std::exchange(_freeTop, _freeTop + shelfHeight), shelfHeight, 0});
}

int TexturePages::DefaultWorkers() {
    // The cores that the process may run on, which may be fewer than the machine has.
    cpu_set_t allowed;
    const int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                          ? CPU_COUNT(&allowed)
                          : static_cast<int>(std::thread::hardware_concurrency());
    // One core, or an unknown count of 0, still gives one worker; 6 cores give 3, and 8 or more
    // give 4.
    return std::clamp(cores / 2, 1, 4);
}

void TexturePages::AddSharedPage() {
    constexpr int SIDE = 4;
    _sharedPage = EndPage();
    _pages.push_back({SHARED_PAGE_SIZE, SHARED_PAGE_SIZE});
    _uploads.push_back({_sharedPage, {SIDE, SIDE, 0, 0, std::vector<std::uint32_t>(SIDE * SIDE, 0xffffffff)}});
    // The centre of the white block, as both corners of the region, keeps sampling away from the
    // block's edges.
    const Vec2 middle{SIDE / 2.0f / SHARED_PAGE_SIZE};
    _whites.push_back({_sharedPage, {middle, middle}, {}});
    // Shelves start below the white block, which would otherwise be overwritten.
    _freeTop = SIDE;
}

}  // namespace Engine
