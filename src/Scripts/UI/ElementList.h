#pragma once

#include "Engine/Application.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <vector>

namespace UI {

/// The copies that a view has made of one sample row, icon or plate. None is destroyed: an inactive one is free, and is
/// used again before another is made.
template <class Element>
class ElementList {
public:
    /// The first free element, or else a new copy of `sample` under `parent`. The caller fills and activates it.
    Element& Take(const Element& sample, Engine::SceneObject& parent) {
        for (const auto& element : _elements) {
            if (!element->Node().IsActiveSelf()) {
                return *element;
            }
        }
        return *_elements.emplace_back(Engine::App().Scene().Instantiate(sample, &parent));
    }

    bool IsAnyShown() const {
        return std::ranges::any_of(_elements, [](const auto& element) { return element->Node().IsActiveSelf(); });
    }

    void HideAll() const {
        for (const auto& element : _elements) {
            element->Node().SetActive(false);
        }
    }

private:
    std::vector<Engine::Ref<Element>> _elements;
};

}  // namespace UI
