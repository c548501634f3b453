#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// Reads "#rrggbb", "#rrggbbaa" or one of white, black, red, green, yellow and clear.
    static std::optional<Color> Parse(std::string_view text);
    static Color Lerp(Color from, Color to, float t);

    /// "#RRGGBB", as a colour tag takes it.
    std::string ToHex() const;
    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Engine
