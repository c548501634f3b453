/*
 * Fills the shared parts of an offer's card from the row that a subclass returns from Offer() and
 * the counts of the shop service. A subclass must have its row in place before it calls LoadOffer,
 * because each step asks for it again.
 */
#include "Scripts/Shop/UI/OfferCard.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"

#include <fmt/format.h>

namespace Shop {

using LocalizeService::GetLocalizedString;

void OfferCard::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("packName", packName);
    fields.Add("limitTxt", limitTxt);
    fields.Add("limitGo", limitGo);
    fields.Add("priceTxt", priceTxt);
    fields.Add("purchaseBtn", purchaseBtn);
}

void OfferCard::OnCreate() {
    purchaseBtn->OnClick.Add(this, &OfferCard::OnClickPurchase);
}

void OfferCard::LoadOffer() {
    LoadPackName();
    LoadLimit();
    LoadPrice();
    LoadPurchaseButton();
}

void OfferCard::LoadPackName() {
    packName->SetText(GetLocalizedString(Offer().name));
}

void OfferCard::LoadLimit() {
    const ShopOfferCsv& offer = Offer();
    limitGo->SetActive(offer.limit != ShopConstant::UNLIMITED);
    // An offer with a limit of 3 that was taken once reads 1/3.
    limitTxt->SetText(
        fmt::format("{}/{}", PlayerService::ShopService().GetPackPurchasedNumber(offer.gameProductId), offer.limit));
}

void OfferCard::LoadPrice() {
    const bool isSoldOut = PlayerService::ShopService().IsSoldOut(Offer());
    // Uses the same test as LoadPurchaseButton, so the label for a sold out offer and the disabled
    // button go together.
    priceTxt->SetText(isSoldOut ? GetLocalizedString(LocalizeConstant::MAX) : PriceLabel());
}

void OfferCard::LoadPurchaseButton() {
    purchaseBtn->Interactable = !PlayerService::ShopService().IsSoldOut(Offer());
}

std::string PriceLabel() {
    return GetLocalizedString("shop_free");
}

}  // namespace Shop
