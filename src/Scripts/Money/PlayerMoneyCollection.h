#pragma once

#include "Scripts/Money/MoneyType.h"
#include "Scripts/Player/BasePlayerCollection.h"
#include "Scripts/Resource/BigNumber.h"

#include <tsl/ordered_map.h>

namespace Money {

/// The balance of one currency.
struct PlayerMoney final : SaveLoad::IFirestoreDeserialize {
    PlayerMoney() = default;
    PlayerMoney(Money::MoneyType moneyType, const Resource::BigNumber& value) : MoneyType(moneyType), Value(value) {}

    void Describe(SaveLoad::Archive& archive) override;
    Money::MoneyType Key() const { return MoneyType; }

    Money::MoneyType MoneyType = Money::MoneyType::gold;
    Resource::BigNumber Value;
};

/// The player's purse. A currency that was never held has no record, and a balance of zero.
struct PlayerMoneyCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    Resource::BigNumber GetMoney(MoneyType moneyType) const;
    void AddMoney(MoneyType moneyType, const Resource::BigNumber& value);
    /// Stops at zero.
    void SubMoney(MoneyType moneyType, const Resource::BigNumber& value);
    void SetMoney(MoneyType moneyType, const Resource::BigNumber& value);

    tsl::ordered_map<MoneyType, PlayerMoney> Moneys;
};

}  // namespace Money
