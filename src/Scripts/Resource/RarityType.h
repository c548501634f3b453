#pragma once

namespace Resource {

/// How hard an item or a pet is to summon. Other resources have none.
enum class RarityType { none = -1, common, uncommon, rare, epic, legendary, mythic, exotic };

}  // namespace Resource
