#pragma once

namespace AdConstant {
/// The seconds of double speed that are used before the time left is saved.
inline constexpr float TIME_CHECK = 3;
}  // namespace AdConstant
