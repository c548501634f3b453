#include "Engine/Core/Strings.h"

#include <bit>

namespace Engine {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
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

char32_t NextCharacter(std::string_view text, std::size_t& position) {
    const auto first = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(first);
    if (length == 0) {
        return first;
    }
    if (length == 1 || length > 4) {
        return '?';
    }
    char32_t character = first & 0x7f >> length;
    for (int i = 1; i < length; ++i) {
        if (position >= text.size() || (text[position] & 0xc0) != 0x80) {
            return '?';
        }
        character = character << 6 | (text[position++] & 0x3f);
    }
    return character;
}

}  // namespace Engine
