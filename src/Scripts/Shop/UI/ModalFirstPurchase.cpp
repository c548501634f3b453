/*
 * Runs the dialog of the first purchase bonus: Initialize marks it as seen, then fills in the
 * description, rewards and buttons from the shop service. The buttons follow two flags of that
 * service, which gives three states: nothing bought, bonus ready and bonus claimed. A successful
 * claim only refreshes the buttons here, as the service itself pays and shows the rewards.
 */
#include "Scripts/Shop/UI/ModalFirstPurchase.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/UI/MainMenu/ActivityMainMenu.h"
#include "Scripts/UI/Rewards/ModuleShowItemRewards.h"
#include "Scripts/UnlockFeature/FeatureType.h"

#include <fmt/ranges.h>

namespace Shop {

void ModalFirstPurchase::Bind(Engine::Fields& fields) {
    SaleModal::Bind(fields);
    fields.Add("desTxt", desTxt);
    fields.Add("moduleShowRewards", moduleShowRewards);
    fields.Add("claimBtn", claimBtn);
    fields.Add("claimTxt", claimTxt);
    fields.Add("goToBtn", goToBtn);
}

void ModalFirstPurchase::OnCreate() {
    SaleModal::OnCreate();
    claimBtn->OnClick.Add(this, &ModalFirstPurchase::OnClickClaim);
    goToBtn->OnClick.Add(this, &ModalFirstPurchase::OnClickGoToShop);
}

Engine::Task<> ModalFirstPurchase::Initialize(Orvane::Args) {
    // The accessor returns a reference, so this writes the flag in the player's collection.
    PlayerService::ShopService().FirstPurchaseShowInSeason() = true;
    LoadDescription();
    LoadRewards();
    LoadButton();
    return {};
}

void ModalFirstPurchase::LoadDescription() {
    const int itemId = PlayerService::ShopService().GetItemIdFromFirstPurchase();
    std::vector<std::string> lines;
    // One line for each effect of the item; without effects the text is empty.
    for (const Effect::EffectData& effect : PlayerService::ItemService().GetItemConfigData().GetItemEffect(itemId, 1)) {
        lines.push_back(effect.GetDescription());
    }
    desTxt->SetText(fmt::to_string(fmt::join(lines, "\n")));
}

void ModalFirstPurchase::LoadRewards() {
    moduleShowRewards->InitData(PlayerService::ShopService().Config().GetFirstPurchaseRewards());
}

void ModalFirstPurchase::LoadButton() {
    const ShopService& shop = PlayerService::ShopService();
    // Both buttons follow the same test with opposite results, so exactly one of them is active.
    goToBtn->Node().SetActive(!shop.IsHavePurchasedAnyProduct());
    claimBtn->Node().SetActive(shop.IsHavePurchasedAnyProduct());
    claimBtn->Interactable = !shop.IsFirstPurchaseReceived();
    // A greyed button alone would not say why it no longer works.
    claimTxt->SetText(LocalizeService::GetLocalizedString(shop.IsFirstPurchaseReceived() ? "first_purchase_claimed"
                                                                                         : "first_purchase_claim"));
}

void ModalFirstPurchase::OnClickClaim() {
    // Zero counts as success. Any other code is shown to the player and the buttons stay as they
    // were.
    if (const int code = PlayerService::ShopService().OnClaimFirstPurchaseBonus().LogicCode) {
        UIService::ShowLogicCode(code);
    } else {
        LoadButton();
    }
}

void ModalFirstPurchase::OnClickGoToShop() {
    // Without a main menu in the scene the click does nothing and the dialog stays open.
    if (auto* navigationBar = Engine::App().Scene().FindByType<UI::ActivityMainMenu>()) {
        OnClickClose();
        navigationBar->OnClickShop();
        MessageExtension::Pub(MessagePubSub::MessageId::main_menu_feature_selected, UnlockFeature::FeatureType::shop);
    }
}

}  // namespace Shop
