/*
 * Turns a text into placed characters. The constructor reads the text once, leaving tags out when
 * the style has markup, and keeps each character's advance for a font size of 1. BreakLines then
 * cuts lines at smaller and smaller sizes until they fit or the minimum is reached, and a last
 * pass gives each character its position. Lines point into the characters by index, so the two
 * lists belong together.
 */
#include "Engine/Ui/TextLayout.h"

#include "Engine/Core/Devices.h"
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// Calls `visit(code, start, end, tint)` for each character outside the tags; without markup, for every character.
template <class Visitor>
void ForEachCharacter(std::string_view text, bool markup, Visitor visit) {
    constexpr std::string_view OPEN = "<color=";
    constexpr std::string_view CLOSE = "</color>";
    // A stack, so that closing a nested tag brings back the outer tint. The untinted entry at the
    // bottom is never popped, which keeps back() valid.
    std::vector<std::optional<Color>> tints{std::nullopt};
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        // An opening tag without its bracket falls through to the last branch and is visited as
        // plain characters, as is a closing tag with nothing open.
        if (const auto end = markup && rest.starts_with(OPEN) ? rest.find('>') : rest.npos; end != rest.npos) {
            tints.push_back(Color::Parse(rest.substr(OPEN.size(), end - OPEN.size())));
            at += end + 1;
        } else if (markup && rest.starts_with(CLOSE) && tints.size() > 1) {
            tints.pop_back();
            at += CLOSE.size();
        } else {
            const std::size_t start = at;
            const char32_t code = NextCharacter(text, at);
            visit(code, start, at, tints.back());
        }
    }
}

}  // namespace

std::string TextLayout::PlainText(std::string_view text) {
    std::string plain;
    ForEachCharacter(text, true, [&](char32_t, std::size_t start, std::size_t end, auto) {
        plain += text.substr(start, end - start);
    });
    return plain;
}

TextLayout::TextLayout(std::string_view text, const Style& style, const Rect& rect, Rasterizer& font) {
    std::vector<float> advances;
    ForEachCharacter(text, style.Markup, [&](char32_t code, std::size_t start, std::size_t, std::optional<Color> tint) {
        if (!Characters.empty()) {
            // Kerning belongs to a pair, so it goes into the advance of the character before.
            advances.back() += font.Kerning(Characters.back().Code, code);
        }
        Characters.push_back({code, start, {}, 0, tint});
        advances.push_back(code == '\n' ? 0 : font.Advance(code));
    });

    constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
    const Vec2 room{rect.Size().x > 0 ? rect.Size().x : UNLIMITED, rect.Size().y > 0 ? rect.Size().y : UNLIMITED};
    // Goes down in steps of 2 but ends exactly on the minimum: 31 with a minimum of 28 tries 31,
    // 29 and 28.
    for (FontSize = style.FontSize;; FontSize = std::max(FontSize - 2, style.MinFontSize)) {
        BreakLines(advances, style.Wrap ? room.x : UNLIMITED);
        // The room above and below the letters of a line may stick out.
        Overflows = Size.x > room.x + 0.5f || Size.y - (LINE_HEIGHT - 1) * FontSize > room.y + 0.5f;
        if (!Overflows || FontSize <= style.MinFontSize) {
            break;
        }
    }

    // The order of the enumerators counts: 0, 1 and 2 put 0, 0.5 and 1 of the spare width before
    // the line.
    const float across = static_cast<float>(style.Align) / 2;
    float top = rect.Max.y - (rect.Size().y - Size.y) * static_cast<float>(style.Vertical) / 2;
    for (std::size_t line = 0; line < Lines.size(); ++line) {
        const std::size_t end = line + 1 < Lines.size() ? Lines[line + 1].FirstCharacter : Characters.size();
        float x = rect.Min.x + (rect.Size().x - Lines[line].Width) * across;
        for (std::size_t i = Lines[line].FirstCharacter; i < end; ++i) {
            Characters[i].Position = {x, top};
            x += Characters[i].Width = advances[i] * FontSize;
        }
        top -= Lines[line].Height;
    }
}

void TextLayout::BreakLines(const std::vector<float>& advances, float width) {
    Lines.clear();
    Size = {};
    for (std::size_t first = 0; first < Characters.size();) {
        std::size_t end = first;
        float used = 0;
        float pen = 0;
        // Take word after word, each with the blank that ends it, for as long as they fit.
        for (std::size_t i = first; i < Characters.size(); ++i) {
            const char32_t code = Characters[i].Code;
            const bool blank = code == ' ' || code == '\n';
            // The blank that ends a line adds nothing to the width the line needs.
            const float reach = blank ? pen : pen + advances[i] * FontSize;
            // Breaks only after a whole word was taken, so a word wider than the line stays whole
            // and sticks out, and each line holds at least one character. With 10 units a
            // character and a width of 45, "ab cd" breaks when d reaches 50, and c starts the next
            // line.
            if (reach > width && end > first) {
                break;
            }
            pen += advances[i] * FontSize;
            if (blank || i + 1 == Characters.size()) {
                end = i + 1;
                used = reach;
            }
            if (code == '\n') {
                break;
            }
        }
        Lines.push_back({first, LINE_HEIGHT * FontSize, used});
        Size = {std::max(Size.x, used), Size.y + LINE_HEIGHT * FontSize};
        first = end;
    }
}

}  // namespace Engine
