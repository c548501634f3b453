#pragma once

#include "Scripts/Money/PlayerMoneyCollection.h"
#include "Scripts/Player/PersistedService.h"

#include <tsl/ordered_map.h>

namespace Money {

/// Keeps the balances, saves every change and announces it with money_change. Features earn and spend through
/// ResourceService, which also reports to analytics.
class MoneyService final
    : public Player::PersistedService<PlayerMoneyCollection, Player::PlayerCollectionName::player_money> {
public:
    Resource::BigNumber GetMoney(MoneyType moneyType) const;
    bool IsHaveEnoughMoney(MoneyType moneyType, const Resource::BigNumber& value) const;
    bool IsHaveEnoughMoney(MoneyType moneyType, int value) const;

    /// Also publishes money_earn.
    void AddMoney(MoneyType moneyType, const Resource::BigNumber& value);
    void AddMoney(MoneyType moneyType, int number);
    /// Saves once, after the last money_change, and publishes no money_earn.
    void AddMoneys(const tsl::ordered_map<MoneyType, Resource::BigNumber>& moneys);
    /// Does not check the balance, which stops at zero. Also publishes money_use, with the full value in any case.
    void SubMoney(MoneyType moneyType, const Resource::BigNumber& value);
    /// For the developer mode; counts as neither earning nor spending.
    void CheatSetMoney(MoneyType moneyType, const Resource::BigNumber& value);

private:
    void SaveAndAnnounce(MoneyType moneyType);
};

}  // namespace Money
