#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What the engine asks of the machine. Engine/Host implements these; everything else only sees the interfaces.
namespace Engine {

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    /// Where the top-left pixel lies, y down: from the picture's corner, or from a glyph's pen on the baseline.
    int Left = 0;
    int Top = 0;
    std::vector<std::uint32_t> Pixels;
};

/// Turns vector pictures and the game's one font into pixels.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    /// Stretches an SVG document over a bitmap of that size. Throws when the document cannot be drawn. Several threads
    /// may call it at once.
    virtual Bitmap RenderPicture(const std::string& svg, int width, int height) = 0;
    /// A white glyph, grown by `outline` pixels on every side. Several threads may call it at once.
    virtual Bitmap RenderGlyph(char32_t character, int fontSize, int outline) = 0;
    /// How far the pen moves after a character, for a font size of 1. The metrics are read on the game's thread only.
    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t previous, char32_t character) = 0;
    /// Whether the font has a shape of its own for the character, rather than the one it shows for all it lacks.
    virtual bool HasGlyph(char32_t character) = 0;
};

/// Plays sound files. A voice plays one sound at a time; voice 0 is any free one and cannot be stopped.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Play(int voice, const std::filesystem::path& file, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
};

/// The surroundings of the window.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Engine
