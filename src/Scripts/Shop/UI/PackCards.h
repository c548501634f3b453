#pragma once

#include "Scripts/Shop/UI/OfferCard.h"

namespace UI {
class ModuleShowItemRewards;
}

// The cards that show a ShopPackCsv.
namespace Shop {

/// The card of a pack, without its rewards.
class ShopPackBase : public OfferCard {
public:
    virtual void InitData(const ShopPackCsv& pack);
    /// Shows the first pack of that type if it has a limit and is below it; otherwise the card hides.
    void Suggest(PackType packType);

protected:
    virtual void LoadRewards() {}

    ShopPackCsv packData;

private:
    const ShopOfferCsv& Offer() const final { return packData; }
    void OnClickPurchase() override;
};

/// A pack's card that lists the rewards itself.
class ShopPackElement final : public ShopPackBase {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void LoadRewards() override;

    Engine::Ref<UI::ModuleShowItemRewards> modalShowRewards;
};

/// A pack's card that takes its look from the template "shop_pack_<name>".
class ShopPackNormalElement final : public ShopPackBase {
public:
    void InitData(const ShopPackCsv& pack) override;

private:
    Engine::Ref<Engine::SceneObject> _extraDetail;
};

/// The card of a gold-buff offer. No view lists those: the game's gold buffs come in packs.
class ShopGoldBuffElement final : public OfferCard {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(const ShopPackCsv& offer);

private:
    const ShopOfferCsv& Offer() const override { return packData; }
    void OnClickPurchase() override;

    Engine::Ref<UI::ModuleShowItemRewards> modalShowRewards;
    ShopPackCsv packData;
};

}  // namespace Shop
