/*
 * Runs the dialogs that suggest gems, a dungeon-key pack and the permanent x2-speed pack. Each
 * loads its cards in Initialize, and the key dialog loads its pack again after a purchase. The x2
 * dialog also closes itself: on quit, after a watched ad, or after a purchase, when it may first
 * have to wait for a dialog above it.
 */
#include "Scripts/Shop/UI/SuggestModals.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Ads/ButtonAd.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalContainer.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/Shop/UI/PackCards.h"

#include <algorithm>

namespace Shop {

using MessagePubSub::MessageId;

void ModalSuggestGem::Bind(Engine::Fields& fields) {
    ClosableModal::Bind(fields);
    _gems.Bind(fields);
}

void ModalSuggestGem::OnEnable() {
    ClosableModal::OnEnable();
    PlayerService::ShopService().CheckRefreshNewDay();
}

Engine::Task<> ModalSuggestGem::Initialize(Orvane::Args) {
    _gems.LoadShopGem();
    return {};
}

void ModalSuggestKey::Bind(Engine::Fields& fields) {
    ClosableModal::Bind(fields);
    fields.Add("normalPackElement", normalPackElement);
}

void ModalSuggestKey::OnCreate() {
    ClosableModal::OnCreate();
    MessageExtension::Sub(this, MessageId::shop_pack_purchase_success, &ModalSuggestKey::LoadShopPack);
}

Engine::Task<> ModalSuggestKey::Initialize(Orvane::Args) {
    LoadShopPack();
    return {};
}

void ModalSuggestKey::LoadShopPack() {
    // Without a configured dungeon_key pack, the card is left as it is.
    if (const auto pack = PlayerService::ShopService().Config().GetFirstPackOf(PackType::dungeon_key)) {
        normalPackElement->InitData(*pack);
    }
}

void ModalSuggestX2::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("x2SpeedPermanentElement", x2SpeedPermanentElement);
    fields.Add("quitBtn", quitBtn);
    fields.Add("buttonAd", buttonAd);
}

void ModalSuggestX2::OnCreate() {
    Modal::OnCreate();
    quitBtn->OnClick.Add(this, &ModalSuggestX2::OnClickQuit);
    buttonAd->SetOnClickWatchAd([this](bool isSuccess) { OnWatchAdFinish(isSuccess); }, Ads::AdPlacementType::x2_speed);
    // The handler is a coroutine that may wait over many frames, so the message only starts it;
    // Forget lets it run on with nobody awaiting the task.
    MessageExtension::Sub(this, MessageId::shop_pack_purchase_success,
                          [this] { OnShopPackPurchaseSuccess().Forget(); });
}

Engine::Task<> ModalSuggestX2::Initialize(Orvane::Args) {
    LoadShopPack();
    return {};
}

void ModalSuggestX2::LoadShopPack() {
    x2SpeedPermanentElement->Suggest(PackType::x2_speed_permanent);
}

void ModalSuggestX2::OnClickQuit() {
    UIService::CloseModal(Node());
}

void ModalSuggestX2::OnWatchAdFinish(bool isSuccess) {
    // An ad that did not succeed grants nothing and leaves the dialog open for another try.
    if (isSuccess) {
        OnClickQuit();
        PlayerService::AdsService().OnWatchAdsX2SpeedSuccess();
    }
}

Engine::Task<> ModalSuggestX2::OnShopPackPurchaseSuccess() {
    LoadShopPack();
    // The pack's rewards are opening on top, and only the top dialog can close. The player may close this one first.
    const auto modals = Orvane::ModalContainer::Of(Node());
    // Looks for this dialog by address and reads none of its members, since the player may have
    // closed it by the time a later frame asks.
    const auto isStacked = [&] {
        return std::ranges::any_of(modals->Modals(), [this](const auto& held) { return held.View.Get() == this; });
    };
    // Waits frame by frame while a transition runs or another dialog lies above this one. With the
    // rewards on top, isStacked() is true and Current() is another dialog, so the loop goes on;
    // once they have closed and the transition is over, this dialog is current and the loop ends.
    // Asking isStacked() first also means that Current() is not called on an empty stack.
    while (modals->IsInTransition() || (isStacked() && modals->Current().View.Get() != this)) {
        co_await Engine::NextFrame();
    }
    // Asked again because the loop also ends when this dialog has left the stack, and then there
    // is nothing to close.
    if (isStacked()) {
        OnClickQuit();
    }
}

}  // namespace Shop
