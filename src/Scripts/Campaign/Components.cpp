/*
 * Makes the campaign's components known to the engine's registry in one call, from the battle
 * manager and the coin to the screen and its dialogs.
 */
#include "Scripts/Campaign/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Campaign/GoldDrop.h"
#include "Scripts/Campaign/ManagerModeCampaign.h"
#include "Scripts/Campaign/UI/AllySpawnCardUI.h"
#include "Scripts/Campaign/UI/CampaignProgressElement.h"
#include "Scripts/Campaign/UI/CampaignProgressUI.h"
#include "Scripts/Campaign/UI/ModalCampaignResult.h"
#include "Scripts/Campaign/UI/ModalPause.h"
#include "Scripts/Campaign/UI/ScreenCampaign.h"

namespace Campaign {

// A new component of the campaign needs its own line here. The list is kept in alphabetical order.
void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<AllySpawnCardUI>();
    registry.Add<CampaignProgressElement>();
    registry.Add<CampaignProgressUI>();
    registry.Add<GoldDrop>();
    registry.Add<ManagerModeCampaign>();
    registry.Add<ModalCampaignResult>();
    registry.Add<ModalPause>();
    registry.Add<ScreenCampaign>();
}

}  // namespace Campaign
