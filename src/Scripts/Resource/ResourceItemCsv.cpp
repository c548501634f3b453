/*
 * Binds the columns of a reward row for both row types through one template, which lets a money id
 * be a name or a number.
 */
#include "Scripts/Resource/ResourceItemCsv.h"

#include "common/Columns.h"

namespace Resource {

namespace {

/// A currency by its name or its number.
struct MoneyId {
    int& Value;
};

// The name is tried first, and a text that is no currency name falls back to the plain number.
bool ParseField(std::string_view text, MoneyId& id) {
    if (const auto money = Engine::ParseEnum<Money::MoneyType>(text)) {
        id.Value = static_cast<int>(*money);
        return true;
    }
    return Engine::ParseField(text, id.Value);
}

void BindReward(auto& row, CsvReader::Columns& columns) {
    // Must come before the test below, which reads the type from the row.
    columns.Add("resourceType", row.resourceType);
    if (row.resourceType == ResourceType::money) {
        // Holds a reference, so parsing it writes straight into the row's resourceId.
        MoneyId id{row.resourceId};
        columns.Add("resourceId", id);
    } else {
        columns.Add("resourceId", row.resourceId);
    }
    columns.Add("resourceValue", row.resourceValue);
}

}  // namespace

void ResourceItemCsv::Bind(CsvReader::Columns& columns) {
    BindReward(*this, columns);
}

void ResourceItemCsv2::Bind(CsvReader::Columns& columns) {
    BindReward(*this, columns);
}

}  // namespace Resource
