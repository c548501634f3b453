/*
 * Turns attribute text into field values; the result of each ParseField tells whether the text
 * fitted, and Fields answers a false with a failure message.
 */
#include "Engine/Scene/Fields.h"

namespace Engine {
namespace {

template <class Number>
bool ParseScalar(std::string_view text, Number& value) {
    const auto number = ParseNumber<Number>(text);
    value = number.value_or(value);
    return number.has_value();
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
    // A lone number is tried first, because ParseFloats is asked for as many numbers as the vector
    // has: "2" makes a Vec2 of 2 and 2.
    if (const auto all = ParseNumber<float>(text)) {
        value = Vector{*all};
        return true;
    }
    const auto numbers = ParseFloats(text, Vector::length());
    for (int i = 0; numbers && i < Vector::length(); ++i) {
        value[i] = (*numbers)[i];
    }
    return numbers.has_value();
}

}  // namespace

bool ParseField(std::string_view text, bool& value) {
    // Text that is neither word still sets the value to false, whereas the number and color
    // parsers keep the old value when they fail.
    value = text == "true";
    return value || text == "false";
}

bool ParseField(std::string_view text, int& value) {
    return ParseScalar(text, value);
}

bool ParseField(std::string_view text, float& value) {
    return ParseScalar(text, value);
}

bool ParseField(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseField(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}

bool ParseField(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool ParseField(std::string_view text, Color& value) {
    const auto color = Color::Parse(text);
    value = color.value_or(value);
    return color.has_value();
}

}  // namespace Engine
