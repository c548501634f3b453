#pragma once

/// What summoning items costs. CollectibleConstant has the numbers that items share with pets.
namespace ItemConstant {

inline constexpr int ITEM_SUMMON_ONE_COST_GEM = 100;
inline constexpr int ITEM_SUMMON_TEN_COST_GEM = 950;

}  // namespace ItemConstant

/// The cloud's names for the fields that only items have.
namespace ItemTag {

inline constexpr const char* ITEM_OWNED = "item_owned";

}  // namespace ItemTag
