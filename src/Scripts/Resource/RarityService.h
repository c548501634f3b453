#pragma once

#include "Engine/Core/Color.h"
#include "Scripts/Resource/RarityType.h"
#include "Scripts/Resource/ResourceType.h"

/// Tells how rare a reward is, and the colour that stands for each rarity in the interface.
namespace RarityService {

/// A neutral grey for none.
Engine::Color GetRarityColor(Resource::RarityType rarity);

/// None for everything but the items and pets of the catalogues.
Resource::RarityType GetRarity(Resource::ResourceType resourceType, int resourceId);

}  // namespace RarityService
