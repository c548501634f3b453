#pragma once

#include "Scripts/Shop/UI/ShopGemElement.h"
#include "Scripts/UI/Dialogs/ClosableModal.h"

// The dialogs that bring one kind of offer to where the player misses it.
namespace Shop {

class ShopPackBase;

/// The gem offers, for a summon that the player cannot pay.
class ModalSuggestGem final : public UI::ClosableModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnEnable() override;

    GemList _gems;
};

/// The pack of dungeon keys.
class ModalSuggestKey final : public UI::ClosableModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    void LoadShopPack();

    Engine::Ref<ShopPackBase> normalPackElement;
};

/// Double speed: for a while by an ad, or for good by its pack. It closes when the player has either.
class ModalSuggestX2 final : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;
    void LoadShopPack();
    void OnClickQuit();
    void OnWatchAdFinish(bool isSuccess);
    Engine::Task<> OnShopPackPurchaseSuccess();

    Engine::Ref<ShopPackBase> x2SpeedPermanentElement;
    Engine::Ref<Engine::Button> quitBtn;
    Engine::Ref<Ads::ButtonAd> buttonAd;
};

}  // namespace Shop
