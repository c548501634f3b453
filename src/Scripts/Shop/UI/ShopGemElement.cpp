/*
 * Draws the gem offers and handles both ways to get them, a purchase or a watched ad. GemList
 * passes each offer to a card, which keeps a copy and chooses its buttons by it. For an ad offer,
 * SetupBtnAds shows either the ad button with its count or a countdown to the next day. It runs
 * again after a rewarded ad and on the new_day message, so the card changes state without being
 * refilled.
 */
#include "Scripts/Shop/UI/ShopGemElement.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Ads/ButtonAd.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/Shop/UI/OfferCard.h"
#include "Scripts/TimeManager/TimeRemainUI.h"

#include <fmt/format.h>

namespace Shop {

void ShopGemElement::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("priceText", priceText);
    fields.Add("value", value);
    fields.Add("purchaseBtn", purchaseBtn);
    fields.Add("watchAdsBtn", watchAdsBtn);
    fields.Add("timeRemainUI", timeRemainUI);
    fields.Add("iconPack", iconPack);
    fields.Add("bgPack", bgPack);
    fields.Add("bestValueSprite", bestValueSprite);
}

void ShopGemElement::OnCreate() {
    MessageExtension::Sub(this, MessagePubSub::MessageId::new_day, &ShopGemElement::OnNewDay);
    purchaseBtn->OnClick.Add(this, &ShopGemElement::OnClickPurchase);
    watchAdsBtn->SetOnClickWatchAd([this](bool success) { OnClickWatchAdBtn(success); },
                                   Ads::AdPlacementType::shop_gem_free);
}

void ShopGemElement::InitData(const ShopGemCsv& offer) {
    _shopGemCsv = offer;
    priceText->SetText(PriceLabel());
    value->SetText(offer.reward.ToResourceItem().ResourceBigNumber.GetValueTextInNormal());
    iconPack->Sprite = LoadIconService::LoadShopGemElementIcon(offer.icon);
    // Comes after the sprite is set, since the native size is that of the current sprite.
    iconPack->SetNativeSize();
    if (offer.bestValue) {
        bgPack->Sprite = bestValueSprite;
    }
    purchaseBtn->Node().SetActive(!offer.IsAds());
    SetupBtnAds();
}

// An ad offer shows exactly one of the countdown and the ad button. A paid offer shows neither: it
// is not waiting, so it takes the else branch below, but that only labels a hidden button.
void ShopGemElement::SetupBtnAds() {
    constexpr int LIMIT = ShopConstant::SHOP_GEM_WATCH_AD_LIMIT;
    const ShopService& shop = PlayerService::ShopService();
    const bool isWaiting = _shopGemCsv.IsAds() && !shop.HasFreeGemsLeft();
    timeRemainUI->Node().SetActive(isWaiting);
    watchAdsBtn->Node().SetActive(_shopGemCsv.IsAds() && !isWaiting);
    if (isWaiting) {
        StartCountTime();
    } else {
        // The label gives the ads that are left, not those watched: if the limit were 5, two
        // watched ads would give "3/5".
        watchAdsBtn->InitData(fmt::format("{}/{}", LIMIT - shop.GetWatchedAdNumber(), LIMIT));
    }
}

void ShopGemElement::StartCountTime() {
    // The countdown gets a function instead of a fixed number, so it can ask for the time anew. No
    // end handler is passed; the new_day message brings the ad button back.
    timeRemainUI->InitData([] { return PlayerService::ShopService().GetRemainTimeToRefreshNewDay(); });
}

void ShopGemElement::OnNewDay() {
    // The day is refreshed before the buttons, because SetupBtnAds decides by the service's count
    // of watched ads.
    PlayerService::ShopService().CheckRefreshNewDay();
    SetupBtnAds();
}

void ShopGemElement::OnClickPurchase() {
    PlayerService::ShopService().OnPurchaseShopGem(_shopGemCsv.gameProductId);
}

void ShopGemElement::OnClickWatchAdBtn(bool success) {
    if (!success) {
        return;
    }
    ShopService& shop = PlayerService::ShopService();
    // A code other than zero is a refusal: it is shown to the player, and the card and the notice
    // stay as they were. Zero leads on to the new count, or to the countdown if that was the last
    // free ad.
    if (const int code = shop.OnWatchedAdGetFreeGem().LogicCode) {
        UIService::ShowLogicCode(code);
        return;
    }
    SetupBtnAds();
    shop.DismissFreeGemNotice();
}

void GemList::Bind(Engine::Fields& fields) {
    fields.Add("shopGemElementSample", shopGemElementSample);
    fields.Add("rectParentShopGem", rectParentShopGem);
}

// Cards are matched to offers by position, and one is made only when the offers outnumber the
// cards. With three offers, the first call makes three cards and the next call refills the same
// three.
void GemList::LoadShopGem() {
    std::size_t index = 0;
    for (const auto& [id, offer] : PlayerService::ShopService().GetShopGemData()) {
        if (index == _listShopGemElement.size()) {
            _listShopGemElement.emplace_back(
                Engine::App().Scene().Instantiate(*shopGemElementSample, rectParentShopGem.Get()));
        }
        ShopGemElement& card = *_listShopGemElement[index++];
        card.InitData(offer);
        card.Node().SetActive(true);
    }
}

}  // namespace Shop
