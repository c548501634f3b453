/*
 * Writes the table that locks menu features, and tells whether a tutorial hand points at a given
 * object.
 */
#include "Support/MenuTest.h"

#include <nlohmann/json.hpp>

namespace Testing {

void MenuTest::LockUntilTheSecondAge(const std::vector<std::string>& features) {
    auto rows = nlohmann::json::array();
    for (const std::string& feature : features) {
        // Each feature gets this one condition, age 102. With no features the table holds an empty
        // list.
        const nlohmann::json condition{{"unlockCondition", "age"}, {"conditionValue", 102}};
        rows.push_back({{"featureType", feature}, {"conditions", nlohmann::json::array({condition})}});
    }
    assets.Write("UnlockFeature.UnlockFeatureConfigData.json", nlohmann::json{{"features", rows}}.dump());
}

bool MenuTest::Points(const std::string& hand, const Engine::SceneObject& target) const {
    const Engine::SceneObject* shown = game->Find(hand);
    // A hand that is not found gives false, not an error.
    return shown && target.WorldRect().Contains(shown->WorldPosition());
}

}  // namespace Testing
