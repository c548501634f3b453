#pragma once

#include "Engine/Assets/Atlas.h"
#include "Scripts/Money/MoneyType.h"
#include "Scripts/Resource/RarityType.h"
#include "Scripts/Resource/ResourceType.h"

#include <string>
#include <string_view>

/// Finds the picture of a currency, item, pet, age, unit, rarity or shop product. Where the atlas or the sprite is
/// missing the result is empty, and the view shows no picture.
namespace LoadIconService {

using Icon = Engine::Ref<Engine::Sprite>;

Engine::Ref<Engine::Atlas> LoadSpriteAtlas(const std::string& addressableName);
Icon LoadSprite(std::string_view spriteName, const std::string& atlas);

/// The icon of a reward or a cost.
Icon LoadIcon(Resource::ResourceType resourceType, int id);

Icon LoadMoneyIcon(Money::MoneyType moneyType);
Icon LoadItemIcon(int id);
Icon LoadPetIcon(int petId);
Icon LoadAgeIcon(int ageId);
Icon LoadCharacterIcon(int characterId);
Icon LoadCharacterNameIcon(int characterSmallId);

/// The frame behind an icon.
Icon LoadHolderRarity(Resource::RarityType rarity);
Icon LoadPanelRarity(Resource::RarityType rarity);
Icon LoadPetButtonRarity(int petId);

Icon LoadShopGemElementIcon(std::string_view iconName);
Icon LoadAutoBoosterIcon();
Icon LoadX2SpeedPermanentIcon();
Icon LoadRemoveAdIcon();
Icon LoadBuffGoldIcon();

}  // namespace LoadIconService
