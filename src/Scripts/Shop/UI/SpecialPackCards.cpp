/*
 * Lists the special packs on sale and runs their cards. SpecialPackList picks the packs, takes a
 * pooled card for each, fills it and shows it; the card loads the offer and starts its countdown.
 * When the countdown runs out, the card hides itself and raises OnSaleEnd, so that the view around
 * it can react.
 */
#include "Scripts/Shop/UI/SpecialPackCards.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/Shop/UI/ShopPackExtraDetail.h"
#include "Scripts/TimeManager/TimeRemainUI.h"

namespace Shop {

void ShopSpecialPackBase::Bind(Engine::Fields& fields) {
    OfferCard::Bind(fields);
    fields.Add("remainTimeUI", remainTimeUI);
}

void ShopSpecialPackBase::InitData(const ShopSpecialPackCsv& pack) {
    packData = pack;
    ReloadData();
}

void ShopSpecialPackBase::ReloadData() {
    LoadOffer();
    LoadRemainTime();
}

// Only a refusal is handled here; the views learn of a success from the purchase message. The
// reload after a refusal reads the sale again and hides the card if it is over.
void ShopSpecialPackBase::OnClickPurchase() {
    if (const int code = PlayerService::ShopService().OnPurchaseShopSpecialPack(packData.gameProductId).LogicCode) {
        UIService::ShowLogicCode(code);
        ReloadData();
    }
}

void ShopSpecialPackBase::LoadRemainTime() {
    const bool ends = packData.duration != ShopConstant::ENDLESS;
    remainTimeUI->Node().SetActive(ends);
    if (!ends) {
        return;
    }
    // A sale that is already over hides the card without raising OnSaleEnd, which is kept for a
    // countdown that runs out. FirstSaleModal depends on this: when a purchase has ended the sale,
    // its reload hides the card but does not close the dialog.
    if (const SaleTime sale = PlayerService::ShopService().GetSpecialPackRemainTime(packData); sale.IsOnSale) {
        const auto remaining = [id = packData.gameProductId] {
            return PlayerService::ShopService().GetSaleRemainTime(id);
        };
        remainTimeUI->InitData(remaining, [this] {
            // The card must be hidden before the event is raised, because ModalPacksSale answers
            // it by asking whether any card is still shown.
            OnPackEndTime();
            OnSaleEnd.Invoke();
        });
    } else {
        OnPackEndTime();
    }
}

void ShopSpecialPackBase::OnPackEndTime() {
    Node().SetActive(false);
}

void ShopSpecialPackElement::InitData(const ShopSpecialPackCsv& pack) {
    ShopSpecialPackBase::InitData(pack);
    // Has to follow the base call, which stores the packData that names the template.
    ShopPackExtraDetail::Replace(_extraDetail, Node(), "shop_special_pack_", packData);
}

std::vector<Engine::Ref<ShopSpecialPackBase>> SpecialPackList::LoadSpecialPacks(const ShopSpecialPackBase& sample,
                                                                                Engine::SceneObject& parent,
                                                                                FirstSales firstSales) {
    std::vector<Engine::Ref<ShopSpecialPackBase>> shown;
    const ShopService& shop = PlayerService::ShopService();
    for (const ShopSpecialPackCsv& pack : shop.Config().GetShopSpecialPacksWithOrder()) {
        const bool isListed = firstSales == FirstSales::listed || !pack.IsFirstSale();
        // The sale is checked before a card is taken. InitData would hide a card whose sale is
        // over, but the SetActive(true) after it would show it again.
        if (isListed && shop.GetSpecialPackRemainTime(pack).IsOnSale) {
            ShopSpecialPackBase& card = GetShopSpecialPackElement(sample, parent);
            card.InitData(pack);
            card.Node().SetActive(true);
            shown.emplace_back(&card);
        }
    }
    return shown;
}

ShopSpecialPackBase& SpecialPackList::GetShopSpecialPackElement(const ShopSpecialPackBase& sample,
                                                                Engine::SceneObject& parent) {
    const std::size_t childCount = parent.Children().size();
    ShopSpecialPackBase& card = _specialPacks.Take(sample, parent);
    // A grown child count is the sign that Take made a new card: going from 4 children to 5, the
    // fifth moves to the top. A reused card adds no child and keeps its place. Of two new cards in
    // a row, the second ends up above the first.
    if (parent.Children().size() > childCount) {
        card.Node().SetSiblingIndex(0);
    }
    return card;
}

}  // namespace Shop
