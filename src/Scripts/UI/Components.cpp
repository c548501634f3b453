#include "Scripts/UI/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/UI/Buttons/ButtonCost.h"
#include "Scripts/UI/Buttons/ButtonCostWithTitle.h"
#include "Scripts/UI/Buttons/ButtonExtent.h"
#include "Scripts/UI/Buttons/ButtonText.h"
#include "Scripts/UI/Dialogs/RateElement.h"
#include "Scripts/UI/Rewards/ModuleItemReward.h"
#include "Scripts/UI/Rewards/ModuleShowItemRewards.h"
#include "Scripts/UI/Toasts/ToastNotificationElement.h"
#include "Scripts/UI/Toasts/ToastRewardElement.h"
#include "Scripts/UI/TutorialHand.h"

namespace UI {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ButtonCost, ButtonCostWithTitle, ButtonExtent, ButtonText, RateElement, ModuleItemReward,
                 ModuleShowItemRewards, ToastNotificationElement, ToastRewardElement, TutorialHand>();
}

}  // namespace UI
