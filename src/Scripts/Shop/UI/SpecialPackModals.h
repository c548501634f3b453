#pragma once

#include "Scripts/Shop/UI/SaleModal.h"
#include "Scripts/Shop/UI/SpecialPackCards.h"

// The dialogs that show special packs.
namespace Shop {

/// Shows the first special pack of one type. It stays open when that has been taken, and says so, and closes when its
/// sale ends.
class FirstSaleModal : public SaleModal {
public:
    void Bind(Engine::Fields& fields) override;

protected:
    void LoadSpecialPack(SpecialPackType specialPackType);

private:
    void OnCreate() override;
    void OnSpecialPackPurchaseSuccess();

    Engine::Ref<ShopSpecialPackBase> specialPackElement;
};

class ModalItemFirstSale final : public FirstSaleModal {
public:
    Engine::Task<> Initialize(Orvane::Args args) override;
};

class ModalPetFirstSale final : public FirstSaleModal {
public:
    Engine::Task<> Initialize(Orvane::Args args) override;
};

/// Lists the special packs on sale, but for the two first sales. It closes when the last of their sales ends.
class ModalPacksSale final : public SaleModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    void LoadSpecialPacks();
    void OnSaleEnd();

    Engine::Ref<ShopSpecialPackBase> specialPackElement;
    Engine::Ref<Engine::SceneObject> rectParentShopPack;

    SpecialPackList _specialPacks;
};

}  // namespace Shop
