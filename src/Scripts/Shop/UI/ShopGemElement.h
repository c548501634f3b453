#pragma once

#include "Engine/Assets/Atlas.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Shop/ShopCsv.h"

#include <vector>

namespace Ads {
class ButtonAd;
}

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace TimeManager {
class TimeRemainUI;
}

namespace Shop {

/// The card of a gem offer. That of the free gems asks for an ad, and counts down to midnight when the day's are gone.
class ShopGemElement final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(const ShopGemCsv& offer);

private:
    void OnCreate() override;

    void SetupBtnAds();
    void StartCountTime();
    void OnNewDay();
    void OnClickPurchase();
    void OnClickWatchAdBtn(bool success);

    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> value;
    Engine::Ref<Engine::Button> purchaseBtn;
    Engine::Ref<Ads::ButtonAd> watchAdsBtn;
    Engine::Ref<TimeManager::TimeRemainUI> timeRemainUI;
    Engine::Ref<Engine::Image> iconPack;
    Engine::Ref<Engine::Image> bgPack;
    Engine::Ref<Engine::Sprite> bestValueSprite;

    ShopGemCsv _shopGemCsv;
};

/// The part of a view that lists the gem offers. Its cards are made once, and refilled afterwards.
class GemList {
public:
    void Bind(Engine::Fields& fields);
    void LoadShopGem();

private:
    Engine::Ref<ShopGemElement> shopGemElementSample;
    Engine::Ref<Engine::SceneObject> rectParentShopGem;

    std::vector<Engine::Ref<ShopGemElement>> _listShopGemElement;
};

}  // namespace Shop
