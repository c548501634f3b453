#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Render/Drawable.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orvane {

/// Names one of the engine's sorting layers, for a canvas that overrides its sorting.
struct SortingLayerId {
    SortingLayerId(int id = 0) : id(id) {}
    SortingLayerId(Engine::SortingLayer layer) : id(static_cast<int>(layer)) {}
    /// An unknown name gives the normal layer.
    SortingLayerId(std::convertible_to<std::string_view> auto const& name)
        : SortingLayerId(Engine::ParseEnum<Engine::SortingLayer>(name).value_or(Engine::SortingLayer::normal)) {}

    Engine::SortingLayer layer() const { return static_cast<Engine::SortingLayer>(id); }
    std::string name() const { return Engine::EnumName(layer()); }
    std::string ToString() const { return std::to_string(id); }
    operator int() const { return id; }

    int id;
};

/// Templates write the layer's name.
inline bool ParseField(std::string_view text, SortingLayerId& value) {
    value = text;
    return value.name() == text;
}

}  // namespace Orvane

template <>
struct std::hash<Orvane::SortingLayerId> : std::hash<int> {};
