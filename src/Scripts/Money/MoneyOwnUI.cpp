/*
 * Shows one currency's balance as text and redraws it when a money_change names that currency. The
 * fields are bound by name; OnCreate subscribes, OnEnable draws the current balance, and OnStart
 * sets the icon.
 */
#include "Scripts/Money/MoneyOwnUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"

namespace Money {

void MoneyOwnUI::Bind(Engine::Fields& fields) {
    Component::Bind(fields);
    fields.Add("moneyType", moneyType);
    fields.Add("icon", icon);
    fields.Add("valueTxt", valueTxt);
}

void MoneyOwnUI::OnMoneyChange(MoneyType target) {
    // One key serves all currencies, so the others are dropped here: a gem change leaves a gold
    // display alone.
    if (target == moneyType) {
        Refresh();
    }
}

void MoneyOwnUI::OnCreate() {
    MessageExtension::Sub(this, MessagePubSub::MessageId::money_change, &MoneyOwnUI::OnMoneyChange);
}

void MoneyOwnUI::OnEnable() {
    // Reads the balance afresh, so the text does not depend on a message having arrived before.
    Refresh();
}

void MoneyOwnUI::OnStart() {
    icon->Sprite = LoadIconService::LoadMoneyIcon(moneyType);
}

void MoneyOwnUI::Refresh() {
    // A balance never reads more than it holds, so that one that reads a price pays it.
    valueTxt->SetText(
        PlayerService::MoneyService().GetMoney(moneyType).GetValueTextInNormal(false, Resource::Rounding::down));
}

}  // namespace Money
