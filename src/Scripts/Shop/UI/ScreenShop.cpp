/*
 * Builds the shop's list from pooled cards, once in Initialize and again whenever a purchase or a
 * newly active special pack is announced. LoadOffers hides the pack cards of the last pass, then
 * fills special packs, ordinary packs and gems, and has the shared parent lay itself out once the
 * visible cards are settled. An ordinary pack takes its card from the pool that matches its type.
 */
#include "Scripts/Shop/UI/ScreenShop.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Booster/BoosterService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"

namespace Shop {

using MessagePubSub::MessageId;

void ScreenShop::Bind(Engine::Fields& fields) {
    Screen::Bind(fields);
    fields.Add("rectParentShopPack", rectParentShopPack);
    fields.Add("noAdPackElement", noAdPackElement);
    fields.Add("autoBoosterElement", autoBoosterElement);
    fields.Add("x2SpeedPermanentElement", x2SpeedPermanentElement);
    fields.Add("normalPackElement", normalPackElement);
    fields.Add("specialPackElement", specialPackElement);
    _gems.Bind(fields);
}

void ScreenShop::OnCreate() {
    Screen::OnCreate();
    MessageExtension::Sub(this, MessageId::shop_pack_purchase_success, &ScreenShop::LoadOffers);
    MessageExtension::Sub(this, MessageId::shop_special_pack_purchase_success, &ScreenShop::LoadOffers);
    MessageExtension::Sub(this, MessageId::shop_special_pack_active_new, &ScreenShop::LoadOffers);
}

void ScreenShop::OnEnable() {
    Screen::OnEnable();
    PlayerService::ShopService().CheckRefreshNewDay();
}

void ScreenShop::OnDisable() {
    Screen::OnDisable();
    if (!Engine::App().IsQuitting()) {
        PlayerService::ShopService().DismissFreeGemNotice();
    }
}

Engine::Task<> ScreenShop::Initialize(Orvane::Args) {
    LoadOffers();
    return {};
}

void ScreenShop::LoadOffers() {
    // Both kinds of pack are hidden before any is loaded. A pack that has sold out since the last
    // pass gets no card in this one, and its old card would otherwise stay in view.
    _specialPacks.HideAllSpecialShopPacks();
    HideAllShopPacks();
    _specialPacks.LoadSpecialPacks(*specialPackElement, *rectParentShopPack, SpecialPackList::FirstSales::listed);
    LoadShopPacks();
    _gems.LoadShopGem();
    rectParentShopPack->RebuildLayout();
}

void ScreenShop::HideAllShopPacks() const {
    for (const auto* pool : {&_normalPacks, &_noAdPacks, &_autoBoosterPacks, &_x2SpeedPacks}) {
        pool->HideAll();
    }
}

void ScreenShop::LoadShopPacks() {
    const ShopService& shop = PlayerService::ShopService();
    for (const ShopPackCsv& pack : shop.Config().GetShopPacksWithOrder()) {
        // Sold-out packs are ruled out first, because GetShopPackElement takes a card from a pool
        // as it answers. A null card means that the pack is passed over.
        if (ShopPackBase* card = shop.IsSoldOut(pack) ? nullptr : GetShopPackElement(pack.packType)) {
            card->InitData(pack);
            card->Node().SetActive(true);
        }
    }
}

// Ownership is tested before Take, so a type that the player already has uses up no card. With ads
// removed, for example, a remove_ad pack gives null and is left out even if it is not sold out.
// The types none and dungeon_key share the normal look and its pool.
ShopPackBase* ScreenShop::GetShopPackElement(PackType packType) {
    const Ads::AdsService& ads = PlayerService::AdsService();
    Engine::SceneObject& parent = *rectParentShopPack;
    switch (packType) {
    case PackType::none:
    case PackType::dungeon_key: return &_normalPacks.Take(*normalPackElement, parent);
    case PackType::remove_ad: return ads.RemoveAdsActive() ? nullptr : &_noAdPacks.Take(*noAdPackElement, parent);
    case PackType::auto_booster:
        return PlayerService::BoosterService().IsUnlockedAutoBooster()
                   ? nullptr
                   : &_autoBoosterPacks.Take(*autoBoosterElement, parent);
    case PackType::x2_speed_permanent:
        return ads.X2SpeedPermanentActive() ? nullptr : &_x2SpeedPacks.Take(*x2SpeedPermanentElement, parent);
    }
    return nullptr;
}

}  // namespace Shop
