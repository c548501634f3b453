/*
 * Converts colours to and from text and blends them. Parse tries the names first, by exact
 * lower-case match, then the hexadecimal forms, which it unpacks from one 32-bit number with red
 * in the top byte.
 */
#include "Engine/Core/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> NAMED[] = {
        {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}}, {"yellow", {1, 0.92f, 0, 1}}, {"clear", {0, 0, 0, 0}},
    };
    for (const auto& [name, color] : NAMED) {
        if (name == text) {
            return color;
        }
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // means bad input.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::Lerp(Color from, Color to, float t) {
    return {std::lerp(from.R, to.R, t), std::lerp(from.G, to.G, t), std::lerp(from.B, to.B, t),
            std::lerp(from.A, to.A, t)};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits; 0.5 gives 127.5, rounded to 128 and written as
    // 80.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B));
}

}  // namespace Engine
