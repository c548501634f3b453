#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Shop {
class ShopPackBase;
}

namespace Booster {

/// Lists the boosters, whose rows look after themselves, and pays out the gems that starting them has put on hold.
class ModalBooster final : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

    void LoadData();
    void LoadShopPack();
    void OnClickClaimBonusGem();
    void OnclickClose();
    void OnShopPackPurchaseSuccess();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Text> gemBonusDailyTxt;
    Engine::Ref<Engine::Text> gemBonusTotalHoldingTxt;
    Engine::Ref<Engine::Button> claimBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Shop::ShopPackBase> autoBoosterElement;
};

}  // namespace Booster
