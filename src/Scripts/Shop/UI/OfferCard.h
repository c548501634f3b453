#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Shop/ShopCsv.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Shop {

/// What the cards of packs, special packs and gold buffs share: a title, how often the offer has been taken, and the
/// button that takes it while it is below its limit.
class OfferCard : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

protected:
    virtual const ShopOfferCsv& Offer() const = 0;
    virtual void OnClickPurchase() = 0;

    /// Shows all but the rewards.
    void LoadOffer();

private:
    void OnCreate() override;

    void LoadPackName();
    void LoadLimit();
    void LoadPrice();
    void LoadPurchaseButton();

    Engine::Ref<Engine::Text> packName;
    Engine::Ref<Engine::Text> limitTxt;
    Engine::Ref<Engine::SceneObject> limitGo;
    Engine::Ref<Engine::Text> priceTxt;
    Engine::Ref<Engine::Button> purchaseBtn;
};

/// The label of every offer that can be taken: the shop asks for no payment.
std::string PriceLabel();

}  // namespace Shop
