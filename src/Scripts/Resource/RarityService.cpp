#include "Scripts/Resource/RarityService.h"

#include <array>

namespace RarityService {

using Resource::RarityType;
using Resource::ResourceType;

Engine::Color GetRarityColor(RarityType rarity) {
    constexpr std::array COLORS{"#90887E", "#2DB453", "#6089E8", "#AB07EF", "#E4AB10", "#D82323", "#43F9DD"};
    const bool hasColor = rarity >= RarityType::common && rarity <= RarityType::exotic;
    return Engine::Color::Parse(hasColor ? COLORS[static_cast<int>(rarity)] : "#C5CFD1").value_or(Engine::Color{});
}

RarityType GetRarity(ResourceType resourceType, [[maybe_unused]] int resourceId) {
    switch (resourceType) {
    default: return RarityType::none;
    }
}

}  // namespace RarityService
