/*
 * Shows a price and marks whether the player can pay it. InitData stores the currency and the
 * cost, and ReloadCost compares them with the balance to choose the text colour and the plate.
 * That check also runs on creation and whenever a message reports a change in the same currency.
 */
#include "Scripts/UI/Buttons/ButtonCost.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"

namespace UI {

using Money::MoneyType;

void ButtonCost::Bind(Engine::Fields& fields) {
    fields.Add("icon", icon);
    fields.Add("costTxt", costTxt);
    fields.Add("normalTextColor", normalTextColor);
    fields.Add("notEnoughColor", notEnoughColor);
    fields.Add("normalSprite", normalSprite);
    fields.Add("notEnoughSprite", notEnoughSprite);
}

void ButtonCost::OnCreate() {
    MessageExtension::Sub(this, MessagePubSub::MessageId::money_change, &ButtonCost::OnMoneyChange);
    // The price may have been set, and the balance have changed, before the button first showed.
    ReloadCost();
}

void ButtonCost::InitData(MoneyType moneyType, const Resource::BigNumber& cost) {
    _moneyType = moneyType;
    _cost = cost;
    SetIcon(moneyType);
    // A price never reads less than it costs.
    costTxt->SetText(cost.GetValueTextInNormal(false, Resource::Rounding::up));
    ReloadCost();
}

void ButtonCost::SetIcon(MoneyType moneyType) {
    icon->Sprite = LoadIconService::LoadMoneyIcon(moneyType);
}

void ButtonCost::ReloadCost() {
    // The currency stays none until InitData, so an early call from OnCreate leaves the template's
    // look untouched.
    if (_moneyType == MoneyType::none) {
        return;
    }
    const bool affordable = PlayerService::MoneyService().IsHaveEnoughMoney(_moneyType, _cost);
    costTxt->Color = affordable ? normalTextColor : notEnoughColor;
    ShowPlate(affordable);
}

void ButtonCost::ShowPlate(bool affordable) {
    auto* plate = Node().GetComponent<Engine::Image>();
    // Both the image and the second sprite are optional. Without either, the text colour alone
    // shows that the money is short.
    if (!plate || !notEnoughSprite) {
        return;
    }
    // Must be taken before the plate is first overwritten; afterwards the image could already hold
    // notEnoughSprite, and the normal look would be lost.
    if (!normalSprite) {
        normalSprite = plate->Sprite;
    }
    plate->Sprite = affordable ? normalSprite : notEnoughSprite;
}

void ButtonCost::OnMoneyChange(MoneyType moneyType) {
    // Other currencies cannot change whether this price is affordable, so their messages are
    // skipped.
    if (moneyType == _moneyType) {
        ReloadCost();
    }
}

Engine::Ref<ButtonExtent> ButtonCost::Button() const {
    return Node().GetComponent<ButtonExtent>();
}

}  // namespace UI
