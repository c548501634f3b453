#include "Scripts/Campaign/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Campaign/GoldDrop.h"
#include "Scripts/Campaign/UI/CampaignProgressElement.h"
#include "Scripts/Campaign/UI/CampaignProgressUI.h"

namespace Campaign {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CampaignProgressElement>();
    registry.Add<CampaignProgressUI>();
    registry.Add<GoldDrop>();
}

}  // namespace Campaign
