/*
 * Turns an id, an enumeration member or a fixed name into a sprite. The typed loaders choose a
 * sprite name and an atlas and end in LoadSprite, which fetches the atlas through
 * LoadResourceService and looks the name up in it. LoadIcon picks among them by resource type.
 * Renaming an enumeration member or changing an id therefore cuts the link to its picture.
 */
#include "Scripts/LoadResource/LoadIconService.h"

#include "Engine/Core/Names.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/LoadResource/ResourcePathConstant.h"
#include "Scripts/Resource/RarityService.h"

namespace LoadIconService {

using Engine::EnumName;
using Resource::ResourceType;
using namespace ResourcePathConstant;

// An empty name throws ArgumentNull, from LoadAsset.
Engine::Ref<Engine::Atlas> LoadSpriteAtlas(const std::string& addressableName) {
    return LoadResourceService::LoadAsset<Engine::Atlas>(addressableName);
}

Icon LoadSprite(std::string_view spriteName, const std::string& atlas) {
    const auto sprites = LoadSpriteAtlas(atlas);
    return sprites ? sprites->GetSprite(spriteName) : nullptr;
}

// What the id means depends on the type: a MoneyType value for money, an item or pet id for those
// two. The other products have one icon each and ignore it.
Icon LoadIcon(ResourceType resourceType, int id) {
    switch (resourceType) {
    case ResourceType::money: return LoadMoneyIcon(static_cast<Money::MoneyType>(id));
    case ResourceType::item: return LoadItemIcon(id);
    case ResourceType::auto_booster: return LoadAutoBoosterIcon();
    case ResourceType::x2_speed_permanent: return LoadX2SpeedPermanentIcon();
    case ResourceType::remove_ad: return LoadRemoveAdIcon();
    case ResourceType::pet: return LoadPetIcon(id);
    case ResourceType::buff_gold: return LoadBuffGoldIcon();
    default: return nullptr;
    }
}

Icon LoadMoneyIcon(Money::MoneyType moneyType) {
    return LoadSprite(EnumName(moneyType), MONEY_ATLAS);
}

Icon LoadItemIcon(int id) {
    return LoadSprite(std::to_string(id), ITEM_ATLAS);
}

Icon LoadPetIcon(int petId) {
    return LoadSprite(std::to_string(petId), PET_ICON_ATLAS);
}

Icon LoadAgeIcon(int ageId) {
    return LoadSprite(std::to_string(ageId), AGE_ATLAS);
}

Icon LoadCharacterIcon(int characterId) {
    return LoadSprite(std::to_string(characterId), CHARACTER_ICON_ATLAS);
}

Icon LoadCharacterNameIcon(int characterSmallId) {
    // Shares the atlas of the unit icons, so only the id tells the two kinds of picture apart.
    return LoadCharacterIcon(characterSmallId);
}

Icon LoadHolderRarity(Resource::RarityType rarity) {
    return LoadSprite(EnumName(rarity), RARITY_HOLDER_ATLAS);
}

Icon LoadPanelRarity(Resource::RarityType rarity) {
    return LoadSprite(EnumName(rarity), RARITY_PANEL_ATLAS);
}

Icon LoadPetButtonRarity(int petId) {
    // Pets of one rarity share a button. It lies in the atlas of the pet icons, where those are
    // named by number and this by rarity.
    return LoadSprite(EnumName(RarityService::GetRarity(ResourceType::pet, petId)), PET_ICON_ATLAS);
}

Icon LoadShopGemElementIcon(std::string_view iconName) {
    return LoadSprite(iconName, SHOP_ICON_ATLAS);
}

Icon LoadAutoBoosterIcon() {
    return LoadSprite("auto_booster", SHOP_ICON_ATLAS);
}

Icon LoadX2SpeedPermanentIcon() {
    return LoadSprite("x2_speed_permanent", SHOP_ICON_ATLAS);
}

Icon LoadRemoveAdIcon() {
    // The sprite's name ends in "ads" but the resource type is remove_ad, so EnumName would not
    // find it.
    return LoadSprite("remove_ads", SHOP_ICON_ATLAS);
}

Icon LoadBuffGoldIcon() {
    return LoadSprite("icon_gold_buff", SHOP_ICON_ATLAS);
}

}  // namespace LoadIconService
