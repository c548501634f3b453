#pragma once

#include "Scripts/Shop/UI/SaleModal.h"

namespace Engine {
class Text;
}

namespace UI {
class ModuleShowItemRewards;
}

namespace Shop {

/// Shows the bonus for taking any offer. It leads to the shop until one has been taken, and then pays the bonus.
class ModalFirstPurchase final : public SaleModal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;

    void LoadDescription();
    void LoadRewards();
    void LoadButton();
    void OnClickClaim();
    void OnClickGoToShop();

    Engine::Ref<Engine::Text> desTxt;
    Engine::Ref<UI::ModuleShowItemRewards> moduleShowRewards;
    Engine::Ref<Engine::Button> claimBtn;
    Engine::Ref<Engine::Text> claimTxt;
    Engine::Ref<Engine::Button> goToBtn;
};

}  // namespace Shop
