/*
 * Hands the interface's component types to the registry in three groups: the root controller, the
 * shared kit of buttons, dialogs, rewards and toasts, and the menus with their parts. The types
 * are template arguments, so their headers are included here. A new component that templates
 * should be able to use needs both its include and an entry in a list.
 */
#include "Scripts/UI/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Orvane/Service/UIController.h"
#include "Scripts/UI/BG/BgScroller.h"
#include "Scripts/UI/BuffFunctions/ActivityBuffFunctions.h"
#include "Scripts/UI/BuffFunctions/BuffFunctionButton.h"
#include "Scripts/UI/Buttons/ButtonCost.h"
#include "Scripts/UI/Buttons/ButtonCostWithTitle.h"
#include "Scripts/UI/Buttons/ButtonExtent.h"
#include "Scripts/UI/Buttons/ButtonText.h"
#include "Scripts/UI/Dialogs/ModalConfirm.h"
#include "Scripts/UI/Dialogs/ModalRate.h"
#include "Scripts/UI/Dialogs/RateElement.h"
#include "Scripts/UI/Evolve/AgeInfoElement.h"
#include "Scripts/UI/MainMenu/ActivityMainMenu.h"
#include "Scripts/UI/MainMenu/MainMenuFunctionBtn.h"
#include "Scripts/UI/MainMenu/ScreenMainMenu.h"
#include "Scripts/UI/Rewards/ModalShowRewards.h"
#include "Scripts/UI/Rewards/ModuleItemReward.h"
#include "Scripts/UI/Rewards/ModuleShowItemRewards.h"
#include "Scripts/UI/Toasts/ActivityToastNotification.h"
#include "Scripts/UI/Toasts/ActivityToastReward.h"
#include "Scripts/UI/Toasts/ToastNotificationElement.h"
#include "Scripts/UI/Toasts/ToastRewardElement.h"
#include "Scripts/UI/TutorialHand.h"
#include "Scripts/UI/Upgrades/CharacterUnlockUI.h"
#include "Scripts/UI/Upgrades/ScreenUpgrades.h"

namespace UI {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<UIController>();
    // A derived class does not stand in for its base: ButtonCost and ButtonCostWithTitle are
    // separate entries, since templates may use either.
    registry.Add<ButtonCost, ButtonCostWithTitle, ButtonExtent, ButtonText, ModalConfirm, ModalRate, RateElement,
                 ModalShowRewards, ModuleItemReward, ModuleShowItemRewards, ActivityToastNotification,
                 ActivityToastReward, ToastNotificationElement, ToastRewardElement, TutorialHand>();
    // The small parts, such as a menu's tabs, are listed beside the screens and activities that
    // hold them, because they are components in their own right.
    registry.Add<ScreenMainMenu, ActivityMainMenu, MainMenuFunctionBtn, ActivityBuffFunctions, BuffFunctionButton,
                 ScreenUpgrades, CharacterUnlockUI, AgeInfoElement, BgScroller>();
}

}  // namespace UI
