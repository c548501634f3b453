#pragma once

#include <string_view>

namespace ResourceConstant {
/// What a unit is worth in the unit below it.
inline constexpr float UnitMaxValue = 1000;
}  // namespace ResourceConstant

namespace Resource {

/// The magnitudes of an amount, each a thousand times the one before. A member's name is the suffix that is printed.
// clang-format off
enum class UnitType {
    normal,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    AA, BB, CC, DD, EE, FF, GG, HH, II, JJ, KK, LL, MM, NN, OO, PP, QQ, RR, SS, TT, UU, VV, WW, XX, YY, ZZ,
};
// clang-format on

/// A value in one magnitude, such as 1.5A: the way tables and cloud documents spell an amount.
struct Unit {
    Resource::UnitType UnitType = Resource::UnitType::normal;
    float UnitValue = 0;

    static Unit Normal(float value) { return {Resource::UnitType::normal, value}; }

    Unit operator*(int factor) const { return {UnitType, UnitValue * static_cast<float>(factor)}; }
    bool operator==(const Unit&) const = default;
};

/// Reads "120" or "1.5A" in a table or a template. A negative amount is malformed.
bool ParseField(std::string_view text, Unit& value);

}  // namespace Resource
