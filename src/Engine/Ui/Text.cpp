/*
 * Lays out a string, caches the result and draws it from the painter's glyph pages. A new text
 * marks the cache stale, while LayoutIn notices a new style or rectangle by comparison. Glyphs may
 * still be on their way, so Draw asks IsWhole first and, until they are there, shows the last
 * layout that was complete, if there is one.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Application.h"
#include "Engine/Assets/StringTables.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine {
namespace {
/// As a fraction of the font size.
constexpr float OUTLINE_WIDTH = 0.11f;
/// Glyphs up to this many pixels are rasterised at twice their size, since they seldom fall on whole pixels.
constexpr float OVERSAMPLED_SIZE = 64;
}  // namespace

void Text::Bind(Fields& fields) {
    WorldDrawable::Bind(fields);
    fields.Add("text", _text);
    fields.Add("key", _key);
    fields.Add("size", Style.FontSize);
    fields.Add("minSize", Style.MinFontSize);
    fields.Add("wrap", Style.Wrap);
    fields.Add("markup", Style.Markup);
    fields.Add("align", Style.Align);
    fields.Add("valign", Style.Vertical);
    fields.Add("fit", _fit);
    fields.Add("outline", Outlined);
    fields.Add("outlineColor", OutlineColor);
    fields.Add("raycast", RaycastTarget);
}

void Text::OnCreate() {
    if (!_key.empty()) {
        const std::string* text = App().Strings().Find(_key);
        // The argument is built before SetText clears _key, so a key that is not found still shows
        // by name after the "#".
        SetText(text ? *text : "#" + _key);
    }
}

void Text::SetText(std::string text) {
    // A text set before OnCreate thereby wins over the key, which is then not looked up.
    _key.clear();
    if (text != _text) {
        _text = std::move(text);
        _stale = true;
    }
}

bool Text::Fits(std::string_view text) const {
    // Measures in a layout of its own, which leaves the cached one and its version alone.
    return !TextLayout(text, Style, Node().LocalRect(), App().Rasterizer()).Overflows;
}

void Text::Layout() {
    if (_fit != Fit::none) {
        const int axis = _fit == Fit::height;
        // Adding the difference, rather than assigning the size, leaves whatever the anchors
        // contribute in place.
        Node().SizeDelta[axis] += CurrentLayout().Size[axis] - Node().Size()[axis];
    }
}

const TextLayout& Text::LayoutIn(Rect rect) const {
    if (_stale || Style != _layoutStyle || rect.Min != _layoutRect.Min || rect.Max != _layoutRect.Max) {
        _stale = false;
        _layoutStyle = Style;
        // Stored before the rectangle collapses below, since the next call compares with the
        // uncollapsed one.
        _layoutRect = rect;
        // An axis that follows the text sets it no limit: it collapses onto the side that the text is aligned to.
        if (_fit == Fit::width) {
            rect.Min.x = rect.Max.x = rect.At(Vec2{static_cast<float>(Style.Align) / 2}).x;
        } else if (_fit == Fit::height) {
            // Vertical counts from the top while y points up, hence the subtraction: a value of 0
            // lands on the upper edge.
            rect.Min.y = rect.Max.y = rect.At(Vec2{1 - static_cast<float>(Style.Vertical) / 2}).y;
        }
        _layout = TextLayout(_text, Style, rect, App().Rasterizer());
        ++_layoutVersion;
    }
    return _layout;
}

void Text::Draw(Painter& painter, const DrawState& outer) const {
    // In the world, too, a text is measured in canvas units.
    DrawState state = outer;
    const float unit = state.IsUi ? 1 : CANVAS_UNITS_PER_WORLD_UNIT;
    state.Transform = state.Transform * Affine::Of(Vec2{0}, 0, Vec2{1 / unit});
    const TextLayout& layout = LayoutIn({state.Rect.Min * unit, state.Rect.Max * unit});

    const float shown = layout.FontSize * painter.Resolution(outer) / unit;
    // A text shown at 40 pixels is rasterised at 80, with an outline of 9 if it has one; a text
    // shown at 70 stays at 70.
    const int pixels = std::max(1, static_cast<int>(std::lround(shown <= OVERSAMPLED_SIZE ? 2 * shown : shown)));
    const auto outline = [this](int size) {
        return Outlined ? std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * OUTLINE_WIDTH))) : 0;
    };
    if (IsWhole(painter, layout, pixels, outline(pixels))) {
        // The exchange comes first so that the version is recorded in any case; the layout is
        // copied only when it or its pixel size has changed.
        if (std::exchange(_wholeVersion, _layoutVersion) != _layoutVersion || _wholePixels != pixels) {
            _whole = layout;
            _wholePixels = pixels;
        }
        DrawGlyphs(painter, state, layout, pixels, outline(pixels), true);
    } else if (_wholeVersion >= 0) {
        // A text that has just changed goes on showing what it said, whole, rather than with holes.
        painter.NoteStaleText();
        // The old layout keeps the pixel size at which its glyphs were found complete.
        DrawGlyphs(painter, state, _whole, _wholePixels, outline(_wholePixels), true);
    } else {
        // One that has never been whole shows once it is, rather than glyph by glyph as they come.
        DrawGlyphs(painter, state, layout, pixels, outline(pixels), false);
    }
}

bool Text::IsWhole(Painter& painter, const TextLayout& layout, int pixels, int outline) const {
    bool whole = true;
    for (const auto& character : layout.Characters) {
        if (character.Code > ' ' && character.Index < HiddenFrom) {
            // The glyph is asked for before whole is tested, so one that is missing does not keep
            // the rest from being requested in the same pass.
            whole = !painter.Pages().Glyph(character.Code, pixels, 0).Pending && whole;
            if (outline > 0) {
                whole = !painter.Pages().Glyph(character.Code, pixels, outline).Pending && whole;
            }
        }
    }
    return whole;
}

void Text::DrawGlyphs(Painter& painter, const DrawState& state, const TextLayout& layout, int pixels, int outline,
                      bool whole) const {
    const float unitsPerPixel = layout.FontSize / static_cast<float>(pixels);
    const auto drawGlyphs = [&](int edge) {
        for (const auto& character : layout.Characters) {
            if (character.Code > ' ' && character.Index < HiddenFrom) {
                const Region region = painter.Pages().Glyph(character.Code, pixels, edge);
                if (!whole && !region.Pending) {
                    continue;
                }
                const Vec2 pen = character.Position - Vec2{0, TextLayout::BASELINE * layout.FontSize};
                // Glyph boxes have y pointing down, so Min and Max trade places as their signs
                // change.
                const Rect box{pen + Vec2{region.Box.Min.x, -region.Box.Max.y} * unitsPerPixel,
                               pen + Vec2{region.Box.Max.x, -region.Box.Min.y} * unitsPerPixel};
                // The text's own colour is made opaque here because Color.A is multiplied in
                // below; otherwise a text at 0.5 would come out at 0.25.
                const Engine::Color color = edge > 0 ? OutlineColor : character.Tint.value_or(Color.WithAlpha(1));
                painter.Quad(state, box, region, color.WithAlpha(color.A * Color.A));
            }
        }
    };
    // The outlines of all characters go first, so that none covers a neighbouring glyph.
    if (outline > 0) {
        drawGlyphs(outline);
    }
    drawGlyphs(0);
}

}  // namespace Engine
