#pragma once

#include "Scripts/Money/MoneyType.h"
#include "Scripts/Resource/BigNumber.h"
#include "Scripts/Resource/ResourceType.h"

namespace Resource {

/// One reward or one cost: what kind of resource, which one, and how much.
struct ResourceItem {
    ResourceItem() = default;
    ResourceItem(Resource::ResourceType resourceType, int resourceId, const BigNumber& resourceNumber)
        : ResourceType(resourceType), ResourceId(resourceId), ResourceBigNumber(resourceNumber) {}
    ResourceItem(Resource::ResourceType resourceType, int resourceId, int resourceNumber)
        : ResourceItem(resourceType, resourceId, BigNumber{UnitType::normal, resourceNumber}) {}
    ResourceItem(Money::MoneyType moneyType, const BigNumber& value)
        : ResourceItem(Resource::ResourceType::money, static_cast<int>(moneyType), value) {}

    ResourceItem Clone() const { return *this; }

    Resource::ResourceType ResourceType = Resource::ResourceType::money;
    int ResourceId = 0;
    /// The sum of money, or the count of items or pets. The other kinds ignore it.
    BigNumber ResourceBigNumber;
};

}  // namespace Resource
