#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Shop/UI/OfferCard.h"
#include "Scripts/UI/ElementList.h"

namespace TimeManager {
class TimeRemainUI;
}

// The cards that show a ShopSpecialPackCsv.
namespace Shop {

/// The card of a special pack, without its rewards. It counts the sale down and hides itself when that is over.
class ShopSpecialPackBase : public OfferCard {
public:
    void Bind(Engine::Fields& fields) override;
    virtual void InitData(const ShopSpecialPackCsv& pack);
    void ReloadData();

    /// The countdown has reached the end of the sale, and the card has hidden itself.
    Engine::Event<> OnSaleEnd;

protected:
    ShopSpecialPackCsv packData;

private:
    const ShopOfferCsv& Offer() const final { return packData; }
    void OnClickPurchase() override;
    void LoadRemainTime();
    void OnPackEndTime();

    Engine::Ref<TimeManager::TimeRemainUI> remainTimeUI;
};

/// A special pack's card that takes its look from the template "shop_special_pack_<name>".
class ShopSpecialPackElement final : public ShopSpecialPackBase {
public:
    void InitData(const ShopSpecialPackCsv& pack) override;

private:
    Engine::Ref<Engine::SceneObject> _extraDetail;
};

/// The part of a view that lists the special packs on sale. A new card goes on top of whatever shares its parent.
class SpecialPackList {
public:
    enum class FirstSales { listed, left_out };

    void HideAllSpecialShopPacks() const { _specialPacks.HideAll(); }
    /// Gives the cards that it shows.
    std::vector<Engine::Ref<ShopSpecialPackBase>> LoadSpecialPacks(const ShopSpecialPackBase& sample,
                                                                   Engine::SceneObject& parent, FirstSales firstSales);
    bool IsAnyShown() const { return _specialPacks.IsAnyShown(); }

private:
    ShopSpecialPackBase& GetShopSpecialPackElement(const ShopSpecialPackBase& sample, Engine::SceneObject& parent);

    UI::ElementList<ShopSpecialPackBase> _specialPacks;
};

}  // namespace Shop
