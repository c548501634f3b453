#pragma once

/// The asset keys of the icon atlases, and of a unit's skeleton by its id.
namespace ResourcePathConstant {

inline constexpr const char* MONEY_ATLAS = "spriteatlas-icon_money";
inline constexpr const char* ITEM_ATLAS = "spriteatlas-icon_item";
inline constexpr const char* RARITY_HOLDER_ATLAS = "spriteatlas-icon_rarity_holder";
inline constexpr const char* RARITY_PANEL_ATLAS = "spriteatlas-icon_rarity_panel";
inline constexpr const char* AGE_ATLAS = "spriteatlas-icon_age";
inline constexpr const char* CHARACTER_ICON_ATLAS = "spriteatlas-icon_character";
inline constexpr const char* SHOP_ICON_ATLAS = "spriteatlas-icon_shop";
inline constexpr const char* PET_ICON_ATLAS = "spriteatlas-icon_pet";
inline constexpr const char* CHARACTER_SPINE_NAME = "character_spine_{0}_SkeletonData";

}  // namespace ResourcePathConstant
