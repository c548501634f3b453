#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of types and of enumeration members, read from the compiler's own function signatures.
namespace Engine {

/// The values among which an enumeration's members are looked for. Specialise it for one that lies outside.
template <class E>
struct EnumRange {
    static constexpr int MIN = -2;
    static constexpr int MAX = 63;
};

namespace Detail {

constexpr std::string_view TemplateArgument(std::string_view signature) {
    const auto start = signature.rfind("= ") + 2;
    return signature.substr(start, signature.size() - start - 1);
}

constexpr std::string_view Unqualified(std::string_view name) {
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

template <class T>
constexpr std::string_view QualifiedName() {
    return TemplateArgument(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr std::string_view MemberName() {
    // A value without a member is spelled as a cast: "(Type)7".
    const std::string_view name = Unqualified(TemplateArgument(__PRETTY_FUNCTION__));
    return name.find(')') == std::string_view::npos ? name : std::string_view{};
}

template <class E>
inline constexpr auto MEMBER_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{MemberName<static_cast<E>(EnumRange<E>::MIN + I)>()...};
}(std::make_integer_sequence<int, EnumRange<E>::MAX - EnumRange<E>::MIN + 1>{});

}  // namespace Detail

/// A type's name without its namespaces: "ModalPause".
template <class T>
constexpr std::string_view TypeName() {
    return Detail::Unqualified(Detail::QualifiedName<T>());
}

/// A type's namespaces and name joined by dots: "Campaign.CampaignConfigData".
template <class T>
std::string FullTypeName() {
    std::string name{Detail::QualifiedName<T>()};
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

template <class E>
constexpr bool IsEnumMember(E value) {
    const int number = static_cast<int>(value);
    return number >= EnumRange<E>::MIN && number <= EnumRange<E>::MAX &&
           !Detail::MEMBER_NAMES<E>[number - EnumRange<E>::MIN].empty();
}

/// The member's name, or the decimal value when no member has it.
template <class E>
std::string EnumName(E value) {
    const int number = static_cast<int>(value);
    return IsEnumMember(value) ? std::string{Detail::MEMBER_NAMES<E>[number - EnumRange<E>::MIN]}
                               : std::to_string(number);
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = Detail::MEMBER_NAMES<E>;
    const auto found = std::find(names.begin(), names.end(), name);
    if (name.empty() || found == names.end()) {
        return std::nullopt;
    }
    return static_cast<E>(EnumRange<E>::MIN + (found - names.begin()));
}

/// Every member, by ascending value.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = EnumRange<E>::MIN; number <= EnumRange<E>::MAX; ++number) {
        if (IsEnumMember(static_cast<E>(number))) {
            values.push_back(static_cast<E>(number));
        }
    }
    return values;
}

}  // namespace Engine
