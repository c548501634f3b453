#pragma once

#include "Engine/Core/Devices.h"

#include <memory>

namespace Engine {

/// Draws SVG with librsvg and glyphs with SDL_ttf. It needs no window. Each picture gets its own document and surface,
/// and each glyph that is drawn at the same time as another its own font handle, since one handle keeps the state of
/// its last glyph: both may be drawn on several threads at once. The metrics have a handle of their own, for the game's
/// thread.
class HostRasterizer final : public Rasterizer {
public:
    /// Throws when the font is not installed.
    HostRasterizer();
    ~HostRasterizer() override;

    Bitmap RenderPicture(const std::string& svg, int width, int height) override;
    Bitmap RenderGlyph(char32_t character, int fontSize, int outline) override;
    float Advance(char32_t character) override;
    float Kerning(char32_t previous, char32_t character) override;
    bool HasGlyph(char32_t character) override;

private:
    struct Fonts;
    std::unique_ptr<Fonts> _fonts;
};

}  // namespace Engine
