#pragma once

#include "Scripts/LoadResource/ResourcePathConstant.h"

#include <string_view>

/// The asset keys of what stands on a battlefield. "{0}" is a unit id or an age id.
namespace GameplayConstant {

inline constexpr std::string_view CHARACTER_NAME = "character_{0}";
inline constexpr std::string_view TOWER_NAME = "tower_{0}";
inline constexpr std::string_view BACKGROUND_NAME = "background_{0}";
inline constexpr std::string_view GOLD_DROP = "gold_drop";
inline constexpr std::string_view CHARACTER_SPINE_NAME = ResourcePathConstant::CHARACTER_SPINE_NAME;
inline constexpr std::string_view PET_NAME = "pet";

}  // namespace GameplayConstant
