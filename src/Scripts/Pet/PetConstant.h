#pragma once

/// The numbers of the pets. CollectibleConstant has those that they share with items.
namespace PetConstant {

inline constexpr int PET_SUMMON_ONE_COST_GEM = 100;
inline constexpr int PET_SUMMON_TEN_COST_GEM = 950;
/// The id that stands for no pet.
inline constexpr int PET_EQUIP_NONE = -1;

}  // namespace PetConstant

/// The cloud's names for the fields that only pets have.
namespace PetTag {

inline constexpr const char* PET_OWNED = "pet_owned";
inline constexpr const char* PET_EQUIPPING_ID = "pet_equipping_id";

}  // namespace PetTag
