/*
 * Runs the dialogs of the special packs: two that hold a single card, and one that lists several.
 * Their Initialize marks the dialog as shown in the season, then loads the cards. A purchase
 * reloads them and leaves the dialog open, with the taken notice if no card is left, whereas the
 * end of the last sale shown closes it.
 */
#include "Scripts/Shop/UI/SpecialPackModals.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"

namespace Shop {

using MessagePubSub::MessageId;

void FirstSaleModal::Bind(Engine::Fields& fields) {
    SaleModal::Bind(fields);
    fields.Add("specialPackElement", specialPackElement);
}

void FirstSaleModal::OnCreate() {
    SaleModal::OnCreate();
    MessageExtension::Sub(this, MessageId::shop_special_pack_purchase_success,
                          &FirstSaleModal::OnSpecialPackPurchaseSuccess);
    // The dialog keeps this one card, so a single subscription lasts. ModalPacksSale, whose cards
    // come from a pool, has to subscribe at each load.
    specialPackElement->OnSaleEnd.Add(this, &FirstSaleModal::OnClickClose);
}

void FirstSaleModal::LoadSpecialPack(SpecialPackType specialPackType) {
    if (const ShopSpecialPackCsv* pack = PlayerService::ShopService().Config().GetFirstSpecialPackOf(specialPackType)) {
        specialPackElement->InitData(*pack);
    }
    // InitData hides the card when the sale is over, so the card's own active flag tells whether
    // there is still something to take. If no pack of the type is configured, the card is not
    // filled and the flag it already had decides.
    ShowTaken(!specialPackElement->Node().IsActiveSelf());
}

void FirstSaleModal::OnSpecialPackPurchaseSuccess() {
    specialPackElement->ReloadData();
    ShowTaken(!specialPackElement->Node().IsActiveSelf());
}

Engine::Task<> ModalItemFirstSale::Initialize(Orvane::Args) {
    PlayerService::ShopService().FirstItemSaleShowInSeason() = true;
    LoadSpecialPack(SpecialPackType::item_first_sale);
    return {};
}

Engine::Task<> ModalPetFirstSale::Initialize(Orvane::Args) {
    PlayerService::ShopService().FirstPetSaleShowInSeason() = true;
    LoadSpecialPack(SpecialPackType::pet_first_sale);
    return {};
}

void ModalPacksSale::Bind(Engine::Fields& fields) {
    SaleModal::Bind(fields);
    fields.Add("specialPackElement", specialPackElement);
    fields.Add("rectParentShopPack", rectParentShopPack);
}

void ModalPacksSale::OnCreate() {
    SaleModal::OnCreate();
    MessageExtension::Sub(this, MessageId::shop_special_pack_purchase_success, &ModalPacksSale::LoadSpecialPacks);
}

Engine::Task<> ModalPacksSale::Initialize(Orvane::Args) {
    PlayerService::ShopService().FirstPacksSaleShowInSeason() = true;
    LoadSpecialPacks();
    return {};
}

void ModalPacksSale::LoadSpecialPacks() {
    _specialPacks.HideAllSpecialShopPacks();
    for (const auto& card : _specialPacks.LoadSpecialPacks(*specialPackElement, *rectParentShopPack,
                                                           SpecialPackList::FirstSales::left_out)) {
        // A pooled card can come back with this dialog's handler from an earlier load. Removing it
        // first keeps one handler per card, however often the list is reloaded.
        card->OnSaleEnd.Remove(this);
        card->OnSaleEnd.Add(this, &ModalPacksSale::OnSaleEnd);
    }
    ShowTaken(!_specialPacks.IsAnyShown());
}

// The card whose sale ended is already hidden here. With two cards, the first end leaves one in
// view and the dialog open; the second leaves none and closes it.
void ModalPacksSale::OnSaleEnd() {
    if (!_specialPacks.IsAnyShown()) {
        OnClickClose();
    }
}

}  // namespace Shop
