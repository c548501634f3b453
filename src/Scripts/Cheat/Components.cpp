/*
 * Registers the concrete cheat components; CheatPanel and CheatCollectible are left out because
 * they are abstract and cannot be created themselves.
 */
#include "Scripts/Cheat/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Cheat/ProgressCheats.h"
#include "Scripts/Cheat/RunCheats.h"

namespace Cheat {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CheatMoney, CheatItem, CheatPet, CheatDungeon, CheatCampaign, CheatQuest>();
    registry.Add<CheatButtonUI, CheatGameplay, CheatOther, CheatAds>();
}

}  // namespace Cheat
