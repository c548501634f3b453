#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// The non-empty pieces of `text` between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\n");

/// The finite number that the whole of `text` spells.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// Exactly `count` numbers separated by spaces.
std::optional<std::vector<float>> ParseFloats(std::string_view text, std::size_t count);

/// Reads the UTF-8 character at `position` and moves past it. A malformed one reads as '?'.
char32_t NextCharacter(std::string_view text, std::size_t& position);

/// Whether Unicode counts the character as a control or a format character, such as DEL, the zero-width space or a
/// change of direction: one that steers text and shows no shape of its own.
bool IsControlOrFormat(char32_t character);

}  // namespace Engine
