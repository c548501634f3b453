#pragma once

#include "Scripts/Money/MoneyType.h"
#include "Scripts/Resource/BigNumber.h"

namespace Money {

/// The payload of money_earn and money_use: the amount earned or spent, not the new balance.
struct MoneyMessage {
    MoneyType type = MoneyType::gold;
    Resource::BigNumber value;
};

}  // namespace Money
