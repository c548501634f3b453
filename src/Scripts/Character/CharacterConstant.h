#pragma once

#include "Scripts/Resource/Unit.h"

namespace CharacterConstant {

/// The track of idle, run, attack and die.
inline constexpr int ANIM_TRACK_INDEX = 0;
/// The track of the hurt flash, which is laid over them.
inline constexpr int ANIM_HURT_TRACK_INDEX = 2;
/// Where a stat carries into the next unit. Those that are read as plain numbers must stay below it.
inline constexpr float STAT_UNIT_MAX_VALUE = ResourceConstant::UnitMaxValue;
/// A curved missile flies an arc only when its shooter stands further than this from the target.
inline constexpr int DISTANCE_USE_CURVE_BULLET = 7;

}  // namespace CharacterConstant
