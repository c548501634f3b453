#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Rasterizer;

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

/// Where each character of a text stands in a rectangle. The text may hold "\n" and, unless its style says that it is
/// literal, <color=#rrggbb>...</color>.
struct TextLayout {
    static constexpr float LINE_HEIGHT = 1.2f;
    /// From the top of a line to its baseline, chosen so that capitals sit in the middle of the line.
    static constexpr float BASELINE = 0.96f;

    struct Style {
        float FontSize = 0;
        /// The font shrinks down to this until the text fits.
        float MinFontSize = 0;
        bool Wrap = false;
        HorizontalAlign Align = HorizontalAlign::center;
        VerticalAlign Vertical = VerticalAlign::middle;
        /// Whether colour tags are read as such. A text that a player typed is literal: all of it is drawn as it
        /// stands.
        bool Markup = true;
        bool operator==(const Style&) const = default;
    };
    struct Character {
        char32_t Code;
        /// Its byte offset in the text, tags counted.
        std::size_t Index;
        /// The top-left corner of its cell.
        Vec2 Position;
        float Width;
        std::optional<Color> Tint;
    };
    struct Line {
        /// An index into Characters.
        std::size_t FirstCharacter;
        float Height;
        float Width;
    };

    TextLayout() = default;
    /// A rectangle without width or height sets no limit on that axis.
    TextLayout(std::string_view text, const Style& style, const Rect& rect, Rasterizer& font);

    /// The text without its tags.
    static std::string PlainText(std::string_view text);

    /// Where a character's ink lies, from just under the baseline to the top of the capitals.
    Rect InkBox(const Character& character) const {
        const float baseline = character.Position.y - BASELINE * FontSize;
        return {{character.Position.x, baseline - 0.1f * FontSize},
                {character.Position.x + character.Width, baseline + 0.7f * FontSize}};
    }

    /// Tags are left out.
    std::vector<Character> Characters;
    std::vector<Line> Lines;
    /// After shrinking.
    float FontSize = 0;
    Vec2 Size{0};
    /// Whether the text leaves the rectangle even at its smallest.
    bool Overflows = false;

private:
    void BreakLines(const std::vector<float>& advances, float width);
};

}  // namespace Engine
