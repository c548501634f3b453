/*
 * Holds the arithmetic of the balances and their saved form, one record per currency. Reading a
 * balance creates no record; adding, subtracting and setting all end in SetMoney, which replaces
 * the whole record.
 */
#include "Scripts/Money/PlayerMoneyCollection.h"

#include "Scripts/Resource/BigNumberCodec.h"

namespace Money {

using Resource::BigNumber;

void PlayerMoney::Describe(SaveLoad::Archive& archive) {
    // As a number, because a reward may name a currency that has no member, and that must not spoil the whole purse.
    int number = static_cast<int>(MoneyType);
    archive.Field("MoneyType", "money_type", number);
    // When saving, the member is only the source and stays untouched.
    if (archive.IsReading()) {
        MoneyType = static_cast<Money::MoneyType>(number);
    }
    archive.Field("Value", "money_value", Value);
    // Each unit of the number is checked by itself, on writing as well as on reading.
    for (const Resource::Unit digit : Value.GetUnits()) {
        archive.Require(digit.UnitValue >= 0, "a balance is negative");
    }
}

void PlayerMoneyCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("Moneys", "moneys", Moneys);
}

BigNumber PlayerMoneyCollection::GetMoney(MoneyType moneyType) const {
    const auto record = Moneys.find(moneyType);
    return record == Moneys.end() ? BigNumber::Zero() : record->second.Value;
}

void PlayerMoneyCollection::AddMoney(MoneyType moneyType, const BigNumber& value) {
    // The first amount of a currency is stored as it is; with 30 held, adding 20 stores 50.
    SetMoney(moneyType, Moneys.contains(moneyType) ? GetMoney(moneyType) + value : value);
}

void PlayerMoneyCollection::SubMoney(MoneyType moneyType, const BigNumber& value) {
    // Without a record there is nothing to take from, and spending does not create one.
    if (Moneys.contains(moneyType)) {
        SetMoney(moneyType, GetMoney(moneyType) - value);
    }
}

void PlayerMoneyCollection::SetMoney(MoneyType moneyType, const BigNumber& value) {
    // The map key and the record get the same currency, so the two agree.
    Moneys.insert_or_assign(moneyType, PlayerMoney{moneyType, value});
}

}  // namespace Money
