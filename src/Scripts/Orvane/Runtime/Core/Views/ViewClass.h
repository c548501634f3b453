#pragma once

#include "Engine/Core/Names.h"
#include "Scripts/Orvane/Runtime/Core/Views/View.h"

#include <string_view>

namespace Orvane {

/// The class of view that a template is expected to carry, as a value, so that loading need not be a template.
struct ViewClass {
    template <std::derived_from<View> T>
    static ViewClass Of() {
        return {Engine::TypeName<T>(),
                [](const Engine::SceneObject& object) -> View* { return object.GetComponent<T>(); }};
    }

    std::string_view Name;
    View* (*FindOn)(const Engine::SceneObject& object);
};

}  // namespace Orvane
