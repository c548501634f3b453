#pragma once

#include "Scripts/Resource/ResourceItem.h"

#include <vector>

namespace CsvReader {
class Columns;
}

namespace Resource {

/// A reward as a table gives it. The id of money may be written as the currency's name:
/// {"resourceType": "money", "resourceId": "gem", "resourceValue": "1.5A"}.
struct ResourceItemCsv {
    ResourceType resourceType = ResourceType::money;
    int resourceId = 0;
    std::vector<Unit> resourceValue;

    void Bind(CsvReader::Columns& columns);
    ResourceItem ToResourceItem() const { return {resourceType, resourceId, BigNumber{resourceValue}}; }
};

/// The same for a reward whose amount is a plain count.
struct ResourceItemCsv2 {
    ResourceType resourceType = ResourceType::money;
    int resourceId = 0;
    int resourceValue = 0;

    void Bind(CsvReader::Columns& columns);
    ResourceItem ToResourceItem() const { return {resourceType, resourceId, resourceValue}; }
};

}  // namespace Resource
