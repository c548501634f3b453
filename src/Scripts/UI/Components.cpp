#include "Scripts/UI/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/UI/Buttons/ButtonCost.h"
#include "Scripts/UI/Buttons/ButtonCostWithTitle.h"
#include "Scripts/UI/Buttons/ButtonExtent.h"
#include "Scripts/UI/Buttons/ButtonText.h"
#include "Scripts/UI/Dialogs/ModalConfirm.h"
#include "Scripts/UI/Dialogs/ModalRate.h"
#include "Scripts/UI/Dialogs/RateElement.h"
#include "Scripts/UI/Rewards/ModalShowRewards.h"
#include "Scripts/UI/Rewards/ModuleItemReward.h"
#include "Scripts/UI/Rewards/ModuleShowItemRewards.h"
#include "Scripts/UI/Toasts/ActivityToastNotification.h"
#include "Scripts/UI/Toasts/ActivityToastReward.h"
#include "Scripts/UI/Toasts/ToastNotificationElement.h"
#include "Scripts/UI/Toasts/ToastRewardElement.h"
#include "Scripts/UI/TutorialHand.h"

namespace UI {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ButtonCost, ButtonCostWithTitle, ButtonExtent, ButtonText, ModalConfirm, ModalRate, RateElement,
                 ModalShowRewards, ModuleItemReward, ModuleShowItemRewards, ActivityToastNotification,
                 ActivityToastReward, ToastNotificationElement, ToastRewardElement, TutorialHand>();
}

}  // namespace UI
