#pragma once

/// The numbers that items and pets share.
namespace CollectibleConstant {

/// What a draw gives when nothing is left to draw.
inline constexpr int FIRST_ID = 1;
inline constexpr int LEVEL_DEFAULT = 1;
inline constexpr int MAX_LEVEL = 100;
inline constexpr int SUMMON_LEVEL_DEFAULT = 1;
/// Stands for the count that the next summon level needs, when there is no next one.
inline constexpr int NO_NEXT_SUMMON_LEVEL = -1;

}  // namespace CollectibleConstant

/// The cloud's names for the fields that items and pets share.
namespace CollectibleTag {

inline constexpr const char* SUMMON_LEVEL = "summon_level";
inline constexpr const char* SUMMON_NUMBER = "summon_number";
inline constexpr const char* ID = "id";
inline constexpr const char* NUMBER = "number";
inline constexpr const char* LEVEL = "level";

}  // namespace CollectibleTag
