/*
 * Ties the offer cards to the shop service: a card keeps its own copy of a row, shows it, and on a
 * click passes the row's id to the matching purchase method.
 */
#include "Scripts/Shop/UI/PackCards.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/Shop/UI/ShopPackExtraDetail.h"
#include "Scripts/UI/Rewards/ModuleShowItemRewards.h"

namespace Shop {

void ShopPackBase::InitData(const ShopPackCsv& pack) {
    // Stored first, because the loading steps read it. The copy also outlives the local row that
    // Suggest passes in.
    packData = pack;
    LoadOffer();
    LoadRewards();
}

void ShopPackBase::Suggest(PackType packType) {
    const ShopService& shop = PlayerService::ShopService();
    const std::optional<ShopPackCsv> pack = shop.Config().GetFirstPackOf(packType);
    const bool isOffered = pack && shop.GetPackPurchasedNumber(pack->gameProductId) < pack->limit;
    if (isOffered) {
        InitData(*pack);
    }
    // Without an offer the card is hidden and keeps its old row.
    Node().SetActive(isOffered);
}

void ShopPackBase::OnClickPurchase() {
    PlayerService::ShopService().OnPurchaseShopPack(packData.gameProductId);
}

void ShopPackElement::Bind(Engine::Fields& fields) {
    ShopPackBase::Bind(fields);
    fields.Add("modalShowRewards", modalShowRewards);
}

void ShopPackElement::LoadRewards() {
    modalShowRewards->InitData(packData.GetRewards());
}

void ShopPackNormalElement::InitData(const ShopPackCsv& pack) {
    ShopPackBase::InitData(pack);
    // Comes after the base call, which sets the packData used here.
    ShopPackExtraDetail::Replace(_extraDetail, Node(), "shop_pack_", packData);
}

void ShopGoldBuffElement::Bind(Engine::Fields& fields) {
    OfferCard::Bind(fields);
    fields.Add("modalShowRewards", modalShowRewards);
}

void ShopGoldBuffElement::InitData(const ShopPackCsv& offer) {
    packData = offer;
    LoadOffer();
    modalShowRewards->InitData(packData.GetRewards());
}

void ShopGoldBuffElement::OnClickPurchase() {
    // Gold buffs have a catalogue of their own, so their ids cannot go through OnPurchaseShopPack.
    PlayerService::ShopService().OnPurchaseShopBuffGold(packData.gameProductId);
}

}  // namespace Shop
