#pragma once

#include "Scripts/Resource/ResourceItem.h"

#include <optional>
#include <string>
#include <vector>

/// The one place where rewards are granted and money is spent. It hands each reward to the service that owns that kind
/// and then reports it to analytics, with its source and an optional id that narrows the source down.
namespace ResourceService {

using SourceId = std::optional<std::string>;

void Add(Resource::ResourceItem reward, Resource::EarnSource earnSource, const SourceId& earnSourceId,
         Resource::ResourceFromType fromType);
void AddAll(std::vector<Resource::ResourceItem> rewards, Resource::EarnSource earnSource, const SourceId& earnSourceId,
            Resource::ResourceFromType fromType);
void AddMoney(Money::MoneyType moneyType, const Resource::BigNumber& value, Resource::EarnSource earnSource,
              const SourceId& earnSourceId, Resource::ResourceFromType fromType);

/// Does not check the balance: ask MoneyService::IsHaveEnoughMoney first. SpendSource::none is not reported.
void SubMoney(Money::MoneyType moneyType, Resource::BigNumber value, Resource::SpendSource spendSource,
              const SourceId& spendSourceId);

/// How much the player holds of a currency, or how many fragments of an item; 0 for the other kinds.
double GetRemainValue(Resource::ResourceType resourceType, int resourceId);

}  // namespace ResourceService
