#pragma once

#include "Support/TempFolder.h"

#include <string>

namespace Testing {

/// Replaces the item and the pet tables by one small catalogue with these rows of summon odds.
///
/// Ids 1 and 2 are common, 3 rare, 4 and 5 epic, 6 legendary. Levels cost 2, 3, 4 and then 5 fragments. Id 1 adds 50%
/// of attack and 25% more with each level; id 3 doubles health. Pets 1 and 4 fight with half a soldier's attack and 60%
/// of its health, and gain 25% of attack with each level.
void WriteCollectibleTables(TempFolder& assets, const std::string& summons = R"({"level": 1, "common": 1})");

}  // namespace Testing
