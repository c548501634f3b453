#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Engine {

/// The component classes that templates may name, each under its class name without the namespace.
class ComponentRegistry {
public:
    template <class... Components>
    void Add() {
        (Add(TypeName<Components>(), &MakeComponent<Components>), ...);
    }

    /// Null for an unknown name.
    Component::Factory Find(std::string_view name) const {
        const auto found = _factories.find(name);
        return found == _factories.end() ? nullptr : found->second;
    }

private:
    void Add(std::string_view name, Component::Factory factory) {
        if (_factories.emplace(name, factory).first->second != factory) {
            throw std::logic_error("Two component classes are called " + std::string{name} + ".");
        }
    }

    std::map<std::string, Component::Factory, std::less<>> _factories;
};

}  // namespace Engine
