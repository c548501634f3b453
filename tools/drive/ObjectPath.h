#pragma once

#include "Engine/Scene/SceneObject.h"

#include <string>
#include <string_view>

namespace Drive {

/// The active object that a path names; null when there is none.
Engine::SceneObject* FindByPath(std::string_view path);

/// A path that names this object: its view, or else its root, and its own name.
std::string PathOf(const Engine::SceneObject& object);

}  // namespace Drive
