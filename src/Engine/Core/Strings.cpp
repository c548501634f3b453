/*
 * Takes text apart for parsers and for code that handles single characters. ParseFloats builds on
 * Split and gives all the numbers or nothing, while NextCharacter walks UTF-8 through a position
 * that the caller keeps.
 */
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <bit>

namespace Engine {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // For the last piece `end` is npos: substr stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<std::vector<float>> ParseFloats(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const auto piece : Split(text)) {
        const auto number = ParseNumber<float>(piece);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers.size() == count ? std::optional{numbers} : std::nullopt;
}

// The position must lie inside the text, as the first byte is read unchecked.
char32_t NextCharacter(std::string_view text, std::size_t& position) {
    const auto first = static_cast<unsigned char>(text[position++]);
    // The leading ones give the length in bytes: 0xe2 has three, so the mask 0x7f >> 3 keeps its
    // low four bits, and e2 82 ac becomes U+20AC.
    const int length = std::countl_one(first);
    if (length == 0) {
        return first;
    }
    if (length == 1 || length > 4) {
        return '?';
    }
    char32_t character = first & 0x7f >> length;
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call starts with it.
        if (position >= text.size() || (text[position] & 0xc0) != 0x80) {
            return '?';
        }
        character = character << 6 | (text[position++] & 0x3f);
    }
    return character;
}

bool IsControlOrFormat(char32_t character) {
    struct Range {
        char32_t First;
        char32_t Last;
    };
    // The general categories Cc and Cf of Unicode 15.
    static constexpr Range RANGES[] = {
        {0x0000, 0x001f},   {0x007f, 0x009f},   {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},
        {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},
        {0x200b, 0x200f},   {0x202a, 0x202e},   {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},
        {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
        {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f},
    };
    return std::ranges::any_of(RANGES,
                               [=](Range range) { return range.First <= character && character <= range.Last; });
}

}  // namespace Engine
