#pragma once

#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"
#include "Scripts/Shop/UI/PackCards.h"
#include "Scripts/Shop/UI/ShopGemElement.h"
#include "Scripts/Shop/UI/SpecialPackCards.h"

namespace Shop {

/// The shop: the special packs on sale, then the packs that can still be taken, then the gem offers. It lists them anew
/// after each pack that is taken, and reuses its cards.
class ScreenShop final : public Orvane::Screen {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadOffers();
    void HideAllShopPacks() const;
    void LoadShopPacks();
    /// A free card of that type's look; null when the player owns what such packs give.
    ShopPackBase* GetShopPackElement(PackType packType);

    Engine::Ref<Engine::SceneObject> rectParentShopPack;
    Engine::Ref<ShopPackBase> noAdPackElement;
    Engine::Ref<ShopPackBase> autoBoosterElement;
    Engine::Ref<ShopPackBase> x2SpeedPermanentElement;
    Engine::Ref<ShopPackBase> normalPackElement;
    Engine::Ref<ShopSpecialPackBase> specialPackElement;

    UI::ElementList<ShopPackBase> _normalPacks;
    UI::ElementList<ShopPackBase> _noAdPacks;
    UI::ElementList<ShopPackBase> _autoBoosterPacks;
    UI::ElementList<ShopPackBase> _x2SpeedPacks;
    SpecialPackList _specialPacks;
    GemList _gems;
};

}  // namespace Shop
