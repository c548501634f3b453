#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

/// Builds the registries of kinds (quests, effects, tutorial steps) from an explicit list of classes. The order of the
/// list is kept, because it decides which class wins when two report the same kind.
namespace ClassHelper {

/// A fresh instance of each of `Classes` that is a concrete subclass of T.
template <class T, class... Classes>
std::vector<std::unique_ptr<T>> GetClassesOfType(const auto&... constructorArgs) {
    std::vector<std::unique_ptr<T>> instances;
    [[maybe_unused]] const auto add = [&]<class Class>() {
        if constexpr (std::derived_from<Class, T> && !std::same_as<Class, T> && !std::is_abstract_v<Class>) {
            instances.push_back(std::make_unique<Class>(constructorArgs...));
        }
    };
    (add.template operator()<Classes>(), ...);
    return instances;
}

/// The first of `instances` that reports that kind; null when none does.
template <class T, class Kind>
std::unique_ptr<T> FirstOfKind(std::vector<std::unique_ptr<T>> instances, Kind (T::*kindOf)() const, Kind kind) {
    const auto found = std::ranges::find(instances, kind, kindOf);
    return found == instances.end() ? nullptr : std::move(*found);
}

/// Those of `Classes` that implement the interface T, abstract ones included.
template <class T, class... Classes>
std::vector<std::type_index> GetAllTypesThatImplementInterface() {
    std::vector<std::type_index> types;
    [[maybe_unused]] const auto add = [&]<class Class>() {
        if constexpr (std::derived_from<Class, T> && !std::same_as<Class, T>) {
            types.emplace_back(typeid(Class));
        }
    };
    (add.template operator()<Classes>(), ...);
    return types;
}

}  // namespace ClassHelper
