#include "Scripts/Resource/RarityService.h"

#include "Scripts/Item/ItemService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"

#include <array>

namespace RarityService {

using Resource::RarityType;
using Resource::ResourceType;

Engine::Color GetRarityColor(RarityType rarity) {
    // Names and rates stand on the dark plates of the dialogs, so every colour is light enough to read there.
    constexpr std::array COLORS{"#90887E", "#2DB453", "#6089E8", "#C45CFF", "#E4AB10", "#FF5B5B", "#43F9DD"};
    const bool hasColor = rarity >= RarityType::common && rarity <= RarityType::exotic;
    return Engine::Color::Parse(hasColor ? COLORS[static_cast<int>(rarity)] : "#C5CFD1").value_or(Engine::Color{});
}

RarityType GetRarity(ResourceType resourceType, int resourceId) {
    switch (resourceType) {
    case ResourceType::item: return PlayerService::ItemService().GetItemRarity(resourceId);
    case ResourceType::pet: return PlayerService::PetService().GetPetRarity(resourceId);
    default: return RarityType::none;
    }
}

}  // namespace RarityService
