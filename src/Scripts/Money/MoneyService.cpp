/*
 * Changes balances in the player's collection, saves them and publishes what happened. Earning or
 * spending one currency runs in a fixed order: collection, save, money_change, then money_earn or
 * money_use, so a handler that asks for the balance reads the new one. The integer overloads wrap
 * the number in a BigNumber of the normal unit and pass it on.
 */
#include "Scripts/Money/MoneyService.h"

#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyMessage.h"

namespace Money {

using MessagePubSub::MessageId;
using Resource::BigNumber;
using Resource::UnitType;

BigNumber MoneyService::GetMoney(MoneyType moneyType) const {
    return Collection().GetMoney(moneyType);
}

bool MoneyService::IsHaveEnoughMoney(MoneyType moneyType, const BigNumber& value) const {
    // An exact match is enough: a balance of 100 meets a price of 100.
    return GetMoney(moneyType) >= value;
}

bool MoneyService::IsHaveEnoughMoney(MoneyType moneyType, int value) const {
    return IsHaveEnoughMoney(moneyType, BigNumber{UnitType::normal, value});
}

void MoneyService::AddMoney(MoneyType moneyType, const BigNumber& value) {
    // Copied first: a handler of money_change may change the variable that `value` refers to.
    const MoneyMessage earned{moneyType, value};
    Collection().AddMoney(moneyType, value);
    SaveAndAnnounce(moneyType);
    MessageExtension::Pub(MessageId::money_earn, earned);
}

void MoneyService::AddMoney(MoneyType moneyType, int number) {
    AddMoney(moneyType, BigNumber{UnitType::normal, number});
}

void MoneyService::AddMoneys(const tsl::ordered_map<MoneyType, BigNumber>& moneys) {
    for (const auto& [moneyType, value] : moneys) {
        Collection().AddMoney(moneyType, value);
        // Published inside the loop, so a handler sees this currency changed while later ones
        // still have their old balance.
        MessageExtension::Pub(MessageId::money_change, moneyType);
    }
    SavePlayerCollection();
}

void MoneyService::SubMoney(MoneyType moneyType, const BigNumber& value) {
    // Built before any handler runs, as in AddMoney, so money_use reports the amount that was
    // asked for.
    const MoneyMessage spent{moneyType, value};
    Collection().SubMoney(moneyType, value);
    SaveAndAnnounce(moneyType);
    MessageExtension::Pub(MessageId::money_use, spent);
}

void MoneyService::CheatSetMoney(MoneyType moneyType, const BigNumber& value) {
    Collection().SetMoney(moneyType, value);
    SaveAndAnnounce(moneyType);
}

void MoneyService::SaveAndAnnounce(MoneyType moneyType) {
    // The save is requested before any handler gets to run.
    SavePlayerCollection();
    MessageExtension::Pub(MessageId::money_change, moneyType);
}

}  // namespace Money
