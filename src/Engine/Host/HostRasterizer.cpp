#include "Engine/Host/HostRasterizer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Host/Handle.h"
#include "Engine/Render/Bitmaps.h"

#include <SDL_ttf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr const char* FONT_FILE = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
/// Metrics come in whole pixels, so they are read at a size where that does not matter.
constexpr int METRICS_SIZE = 1000;

using Font = Handle<TTF_Font, TTF_CloseFont>;

Font OpenFont() {
    Font font{TTF_OpenFont(FONT_FILE, METRICS_SIZE)};
    if (!font) {
        throw ContentError(FONT_FILE, "the font is missing; install the package fonts-dosis");
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

}  // namespace

struct HostRasterizer::Fonts {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } Library;
    Font Measuring = OpenFont();
    std::unordered_map<char32_t, float> Advances;
    std::unordered_map<std::uint64_t, float> Kernings;
    /// Guards the handles that no thread is drawing with. The font library allows handles to be opened and closed on
    /// one thread at a time only, so they are opened under it too.
    std::mutex DrawingLock;
    /// A handle keeps the glyphs that it has drawn at its size until it is set to another.
    struct Drawer {
        Font Handle;
        int Size = METRICS_SIZE;
    };
    std::vector<Drawer> Drawing;

    /// A handle that no other thread draws with until it is given back.
    Drawer Borrow() {
        const std::scoped_lock lock(DrawingLock);
        if (Drawing.empty()) {
            return {OpenFont()};
        }
        Drawer font = std::move(Drawing.back());
        Drawing.pop_back();
        return font;
    }
    void GiveBack(Drawer font) {
        const std::scoped_lock lock(DrawingLock);
        Drawing.push_back(std::move(font));
    }
};

HostRasterizer::HostRasterizer() : _fonts(std::make_unique<Fonts>()) {}

HostRasterizer::~HostRasterizer() = default;

Bitmap HostRasterizer::RenderPicture(const std::string& svg, int width, int height) {
    Bitmap bitmap{width, height, 0, 0, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const Handle<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.Pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4)};
    const Handle<cairo_t, cairo_destroy> context{cairo_create(surface.get())};

    GError* failure = nullptr;
    const Handle<RsvgHandle, g_object_unref> document{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure)};
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!document || !rsvg_handle_render_document(document.get(), context.get(), &viewport, &failure)) {
        const Handle<GError, g_error_free> error{failure};
        throw ContentError("picture", error ? error->message : "cannot be drawn");
    }
    cairo_surface_flush(surface.get());
    return bitmap;
}

Bitmap HostRasterizer::RenderGlyph(char32_t character, int fontSize, int outline) {
    struct Borrowed {
        Fonts& From;
        Fonts::Drawer Font = From.Borrow();
        ~Borrowed() { From.GiveBack(std::move(Font)); }
    } borrowed{*_fonts};
    TTF_Font* font = borrowed.Font.Handle.get();
    // Setting the size, even to the same, forgets every glyph that the handle has drawn.
    if (std::exchange(borrowed.Font.Size, fontSize) != fontSize) {
        TTF_SetFontSize(font, fontSize);
    }
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = std::max(TTF_FontAscent(font), top);
    const Handle<SDL_Surface, SDL_FreeSurface> surface{
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})};
    if (!surface) {
        return {};
    }

    // The outline is the glyph spread over a disc.
    Bitmap bitmap{
        surface->w + 2 * outline, surface->h + 2 * outline, std::min(left, 0) - outline, -ascent - outline, {}};
    std::vector<std::uint8_t> source(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        std::transform(row, row + surface->w, &source[y * surface->w], [](std::uint32_t pixel) { return pixel >> 24; });
    }
    const std::vector<std::uint8_t> cover = Bitmaps::Spread(source, surface->w, surface->h, outline);
    bitmap.Pixels.resize(cover.size());
    std::ranges::transform(cover, bitmap.Pixels.begin(), [](std::uint8_t alpha) { return alpha * 0x01010101u; });
    return bitmap;
}

float HostRasterizer::Advance(char32_t character) {
    const auto [entry, added] = _fonts->Advances.try_emplace(character);
    if (added) {
        int advance = 0;
        TTF_GlyphMetrics32(_fonts->Measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // The font's own space is so narrow that the outlines of two words would meet.
        entry->second = static_cast<float>(advance) / METRICS_SIZE * (character == ' ' ? 1.35f : 1);
    }
    return entry->second;
}

float HostRasterizer::Kerning(char32_t previous, char32_t character) {
    const auto [entry, added] = _fonts->Kernings.try_emplace(std::uint64_t{previous} << 32 | character);
    if (added) {
        const int kerning = TTF_GetFontKerningSizeGlyphs32(_fonts->Measuring.get(), previous, character);
        entry->second = static_cast<float>(kerning) / METRICS_SIZE;
    }
    return entry->second;
}

bool HostRasterizer::HasGlyph(char32_t character) {
    return TTF_GlyphIsProvided32(_fonts->Measuring.get(), character) != 0;
}

}  // namespace Engine
